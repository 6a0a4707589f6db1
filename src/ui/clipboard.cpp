// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

namespace kestrova {

namespace {

// Writes text to the system clipboard and reads text or file links back. Reading goes through the
// virtual contents(), so a subclass can supply other data, while copy() writes to the real
// clipboard.
constexpr QLatin1StringView kGnomeCopiedFiles{"x-special/gnome-copied-files"};

QList<QUrl> gnomeCopiedFiles(const QMimeData &data) {
    QList<QByteArray> lines = data.data(kGnomeCopiedFiles).split('\n');
    // The verb is dropped only if present, so a list without one keeps its first link.
    if (!lines.isEmpty() && (lines.first() == "copy" || lines.first() == "cut"))
        lines.removeFirst();
    QList<QUrl> urls;
    for (const QByteArray &line : std::as_const(lines))
        if (!line.trimmed().isEmpty())
            urls.append(QUrl::fromEncoded(line.trimmed()));
    return urls;
}

} // namespace

void Clipboard::copy(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

QString Clipboard::text() const {
    const QMimeData *data = contents();
    return data && data->hasText() ? data->text() : QString();
}

QList<QUrl> Clipboard::filesIn(const QMimeData *data) {
    if (!data)
        return {};
    // GNOME's format is read only when the standard URL list is absent.
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : gnomeCopiedFiles(*data);
    // One local file is enough to keep the whole list, remote links included; a list of web links
    // alone counts as no files.
    const bool holdsFiles =
        std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); });
    return holdsFiles ? urls : QList<QUrl>();
}

const QMimeData *Clipboard::contents() const {
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace kestrova
