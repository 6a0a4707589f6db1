// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace kestrova {

// The numbers below are written with the decimal point of the locale given, never with a
// thousands separator. Text that a peer or a program reads keeps the default, "C"; what people
// read in the window or on the terminal passes the user's locale (QLocale()): "2,3 MB" in German.

// Byte counts for people: "0 B", "1023 B", "1.3 KB", ... up to "TB", one decimal above bytes.
QString formatBytes(qint64 bytes, const QLocale &locale = QLocale::c());

// The same for file sizes in lists, which stop at "GB": 3 TiB read "3072.0 GB".
QString formatFileSize(qint64 bytes, const QLocale &locale = QLocale::c());

// A number in fixed-point notation, an exact half rounded away from zero ("1.25" gives "1.3").
QString fixedPoint(double value, int decimals, const QLocale &locale = QLocale::c());

// "1 file", "2 files", in the user's language.
QString fileCountText(qint64 count);

// Files named by fileNamesText; the others are counted. Enough to recognise a transfer by.
inline constexpr qsizetype kFileNamesShown = 3;

// A transfer's count files, the first kFileNamesShown of them by name (names holds them, or
// more): "a.txt, b.txt, c.txt, and 2 more". Names from a peer are made visible.
QString fileNamesText(const QStringList &names, qint64 count);

// Whether a text holds a code point that changes how the text around it reads without showing
// as itself, so that two names can read alike: control characters (escape sequences among
// them), format characters (bidirectional controls, zero-width joiners and spaces, tags, the
// byte order mark), every other code point Unicode says to show as nothing (fillers, variation
// selectors, the soft hyphen), the line and paragraph separators, and lone surrogates.
bool holdsHiddenCharacter(QStringView text);

// Text from a peer made safe to show: every hidden code point is replaced by one U+FFFD, so it
// can't steer a terminal, fake another line or make "invoice<U+202E>fdp.exe" read
// "invoiceexe.pdf".
QString visibleText(const QString &text);

// Device names from peers are shown at most this many characters long.
inline constexpr qsizetype kMaxPeerNameLength = 64;

// A peer's device name as it is shown and reported: visible, and elided with "…" when longer than
// kMaxPeerNameLength, so a name of millions of characters can't stall a label.
QString peerDeviceName(const QString &name);

} // namespace kestrova
