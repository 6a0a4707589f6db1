// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kestrova {

// Decides whether a received file may be shown as text, and does the disk work for such texts.
// mayBeShownText() goes by the offer alone and drops type parameters, so "text/plain;
// charset=utf-8" counts as text/plain; read() later tests the real bytes through decodedText().
// read() and write() answer by signal under the caller's key, on failure too.
bool mayBeShownText(const QList<FileMeta> &files) {
    if (files.size() != 1)
        return false;
    const FileMeta &file = files.first();
    const QString type = file.mimeType.section(QLatin1Char(';'), 0, 0).trimmed();
    return type.compare(QLatin1String("text/plain"), Qt::CaseInsensitive) == 0 && file.size >= 0 &&
           file.size <= kMaxShownTextBytes;
}

std::optional<QString> decodedText(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs as the result becomes a QString, so hasError() is valid only after this
    // assignment. Being stateless, the decoder also reports a sequence cut off at the end.
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar::Null))
        return std::nullopt;
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

QString firstTextLine(const QString &text) {
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed.toString();
    }
    return {};
}

void TextFiles::read(const QString &key, const QString &path) {
    QFile file(path);
    // One byte beyond the limit tells a file that grew since it was offered.
    const QByteArray bytes =
        file.open(QIODevice::ReadOnly) ? file.read(kMaxShownTextBytes + 1) : QByteArray();
    // The error check matters for a failed open: its empty bytes would otherwise decode to a valid
    // empty text.
    const std::optional<QString> text =
        file.error() == QFileDevice::NoError && bytes.size() <= kMaxShownTextBytes
            ? decodedText(bytes)
            : std::nullopt;
    emit textRead(key, text.has_value(), text.value_or(QString()));
}

void TextFiles::write(const QString &key, const QString &path, const QString &text) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return emit written(key, 0, tr("Its folder could not be made."));
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    // The bytes reach the path only on commit(), so a failed write leaves no partial file there.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return emit written(key, 0, file.errorString());
    emit written(key, bytes.size(), QString());
}

void TextFiles::removeFolder(const QString &path) {
    QDir(path).removeRecursively();
}

} // namespace kestrova
