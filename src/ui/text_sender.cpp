// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_sender.h"

#include "file_naming.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace kestrova {

TextSender::TextSender(QObject *parent)
    : QObject(parent)
    , m_files(new TextFiles) {
    connect(m_files, &TextFiles::written, this, &TextSender::onWritten);
    m_diskThread.adopt(m_files);
}

TextSender::~TextSender() {
    WorkerThreads::release(m_files);
}

// Trimming serves this test only; send writes the text with its outer whitespace kept.
bool TextSender::canSend(const QString &text) {
    return !text.trimmed().isEmpty();
}

void TextSender::send(const QString &text, int row) {
    if (!m_scope || !canSend(text))
        return;
    // The row is resolved to a peer now, so a device list that changes during the write can't
    // alter who receives the text.
    const QList<Device> peers = m_scope->devicesProvider()->devices();
    if (row < 0 || row >= peers.size())
        return;
    // Made on the first send and shared by the later ones.
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                   QStringLiteral("/kestrova-text-XXXXXX"));
    if (!m_folder->isValid())
        return emit failed(
            tr("The text could not be prepared for sending: %1").arg(m_folder->errorString()));
    // A folder of its own for each text, so that two texts of the same name can be sent at once.
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString path = m_folder->filePath(key) + QLatin1Char('/') + textFileName(text);
    // Stored before the write is posted, so onWritten finds it. The key names the pending entry,
    // the text's subfolder and later the file entry.
    m_pending.insert(key, {path, peers.at(row)});
    WorkerThreads::post(m_files,
                        [key, path, text](TextFiles &files) { files.write(key, path, text); });
}

void TextSender::onWritten(const QString &key, qint64 size, const QString &error) {
    // Taking the entry out means no finished or failed write stays pending.
    const Pending pending = m_pending.take(key);
    // The folder goes in both cases, but only a write error is reported; a vanished scope ends the
    // send silently.
    if (!error.isEmpty() || !m_scope) {
        removeFolder(key);
        if (!error.isEmpty())
            emit failed(tr("The text could not be prepared for sending: %1").arg(error));
        return;
    }
    const FileEntry entry{key, QFileInfo(pending.path).fileName(), pending.path, size,
                          QStringLiteral("text/plain")};
    const Transfer *transfer = m_scope->networkServicesProvider()->send({entry}, pending.peer);
    // The file must stay on disk until the transfer finishes, since the entry refers to it by
    // path.
    connect(transfer, &Transfer::finished, this, [this, key] { removeFolder(key); });
}

void TextSender::removeFolder(const QString &key) {
    // The path is worked out here, so the posted task uses neither this object nor m_folder.
    WorkerThreads::post(m_files, [folder = m_folder->filePath(key)](TextFiles &files) {
        files.removeFolder(folder);
    });
}

} // namespace kestrova
