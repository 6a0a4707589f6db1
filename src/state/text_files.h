// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QObject>
#include <QString>
#include <optional>

namespace kestrova {

// A received file this large at most, offered as plain text, is shown as the text it holds.
inline constexpr qint64 kMaxShownTextBytes = 64 * 1024;

// Whether a transfer of these files may be one text to show: exactly one file, offered as
// text/plain, of at most kMaxShownTextBytes.
bool mayBeShownText(const QList<FileMeta> &files);

// The text the bytes hold as UTF-8, without a leading byte-order mark; none when they are no
// valid UTF-8 or hold a NUL, which no text a person sends does.
std::optional<QString> decodedText(const QByteArray &bytes);

// The first line of the text that holds anything but white space, trimmed.
QString firstTextLine(const QString &text);

// The disk work of texts sent and received as files, on a thread of its own: each call reports
// once, under the key it was given.
class TextFiles : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Reads a file of at most kMaxShownTextBytes; textRead carries no text for a larger file,
    // one that can't be read or one that holds no UTF-8 text.
    void read(const QString &key, const QString &path);
    // Writes the text as UTF-8 to a new file at the path, making its folder; written carries
    // the file's size, or why it could not be written.
    void write(const QString &key, const QString &path, const QString &text);
    // Removes the folder and everything in it.
    void removeFolder(const QString &path);

signals:
    void textRead(const QString &key, bool isText, const QString &text);
    void written(const QString &key, qint64 size, const QString &error);
};

} // namespace kestrova
