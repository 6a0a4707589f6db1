// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "progress_pacer.h"
#include "receive_disk.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace kestrova {

class HttpExchange;
class WorkerThreads;

// Files a browser sends after offering them, one request each, in the order offered. Each is
// stored exactly as a received file: written and hashed on a disk thread under a hidden
// temporary name, made durable, and given the first free name of the numbering rule. A few MiB
// at most wait for the disk; beyond that the connection reads no more. Each file's answer
// carries the name it was stored under and its SHA-256; a file whose every byte arrived is stored
// even if its browser leaves before that answer. Reports like a receive: progress, each stored
// file, then one outcome, once nothing is left to clean up; goes afterwards.
class ShareUpload : public QObject {
    Q_OBJECT

public:
    // storedNames are the names the files are stored under, by position; folder is where.
    ShareUpload(QString peerAddress, QList<FileMeta> files, QStringList storedNames, QString folder,
                WorkerThreads &threads, WriteThrottle throttle, QObject *parent);
    ~ShareUpload() override;

    [[nodiscard]] const QString &peerAddress() const { return m_peerAddress; }
    [[nodiscard]] const QList<FileMeta> &files() const { return m_files; }
    // Whether the file at this position is the next one, and no file is arriving or being stored.
    [[nodiscard]] bool awaits(qsizetype index) const;
    // The next file's bytes: its request's body, of exactly its offered size.
    void receive(HttpExchange *exchange);
    // Ends the upload at once: the file arriving is removed, those stored stay, and the
    // outcome is cancelled. A file already taking its name is stored and reported before the
    // outcome.
    void cancel();

signals:
    void progressed(const kestrova::TransferProgress &progress);
    void fileStored(qint64 index, const QString &path);
    void completed(const kestrova::TransferComplete &complete);

private:
    void onBody(const QByteArray &chunk);
    void onWritten(qint64 bytes);
    void onCommitted(const QString &path);
    void reportProgress();
    void fail(const QString &reason);
    void end(const TransferComplete &outcome);

    QString m_peerAddress;
    QList<FileMeta> m_files;
    QStringList m_storedNames;
    QString m_folder;
    qint64 m_totalBytes;
    std::unique_ptr<ReceiveDisk> m_disk;
    // The next file must start within the limit of the last one's end, or of the offer.
    QTimer m_nextFileTimer;
    ProgressPacer m_pacer;
    // The request bringing the file; gone once its browser left, while the file may still be
    // on its way to its name.
    QPointer<HttpExchange> m_exchange;
    bool m_arriving = false;
    qsizetype m_index = 0;
    qint64 m_fileWritten = 0;
    qint64 m_bytesWritten = 0;
    QByteArray m_digest;
    bool m_ended = false;
};

} // namespace kestrova
