// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace kestrova::test {

// Content that differs at every position, so a byte out of place shows.
inline QByteArray pattern(qsizetype size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 31 + (i >> 8));
    return bytes;
}

// A file in a folder the test owns; its path. A folder that can't be written to ends the run:
// every test after it would fail for a reason that is not theirs.
inline QString writeFile(const QString &folder, const QString &name, const QByteArray &content) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// A file of that size whose bytes don't matter, written without holding them in memory.
inline QString writeFileOfSize(const QString &folder, const QString &name, qint64 size) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// What a file holds; empty when it can't be read.
inline QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace kestrova::test
