// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace kestrova {

// Files being received carry this prefix and suffix until they are verified.
inline constexpr QLatin1StringView kPartialFilePrefix{".kestrova-"};
inline constexpr QLatin1StringView kPartialFileSuffix{".part"};

// The name under which an offered file may be stored: its last path component, so the file
// always lands directly in the download folder. None when nothing usable is left ("", ".",
// ".."), when it holds characters a file name can't hold or that would make it read as another
// name (holdsHiddenCharacter), when it is too long, and on Windows when it is a device name,
// ends in a dot or a space, or holds a character Windows forbids (a ':' would open an NTFS
// stream).
std::optional<QString> storableFileName(const QString &offered);

// The name tried at each attempt to store a file: the name itself first, then numbered.
// "report.pdf" at attempt 2 is "report (2).pdf"; "archive.tar.gz" gives "archive.tar (2).gz";
// a name whose only dot is its first character has no extension: ".profile (2)". Numbered names
// are shortened where needed to stay within the file system's limit.
QString candidateFileName(const QString &name, qint64 attempt);

// Text sent as a file is named from the first words of its first line that holds any:
// "Meeting at 3 pm.txt". Characters no file name on any system can hold, hidden ones and leading
// dots are left out, runs of spaces become one, and the words stop at kMaxTextNameLength
// characters (at a space where one is near enough); a text that leaves nothing, or only a
// Windows device name, is "Text.txt". The name is the same wherever it is made, so every
// receiver can store it.
inline constexpr qsizetype kMaxTextNameLength = 60;
QString textFileName(const QString &text);

} // namespace kestrova
