// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "progress_pacer.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace kestrova {

class HttpExchange;
class HttpResponse;
class SendDisk;
class WorkerThreads;

// One picked file, or a range of it, sent to a browser in answer to one request. The file is
// read on a disk thread only as far ahead as the connection's send buffer takes, so a slow
// browser holds the reading back. Reports like a send: progress, then one outcome; goes once
// it has one.
class ShareDownload : public QObject {
    Q_OBJECT

public:
    // The answer's head is sent once the file has been opened and found as it was picked.
    ShareDownload(HttpExchange *exchange, const HttpResponse &response, FileEntry file,
                  qint64 first, qint64 length, WorkerThreads &threads, QObject *parent);
    ~ShareDownload() override;

    void start();
    // Ends the download at once: the connection closes and the outcome is cancelled.
    void cancel();

    [[nodiscard]] const QString &peerAddress() const { return m_peerAddress; }
    [[nodiscard]] const FileEntry &file() const { return m_file; }
    [[nodiscard]] qint64 length() const { return m_length; }

signals:
    void progressed(const kestrova::TransferProgress &progress);
    void completed(const kestrova::TransferComplete &complete);

private:
    void onOpened();
    void onChunkRead(const QByteArray &chunk);
    void onSent(qint64 bytes);
    void fill();
    void reportProgress();
    void end(const TransferComplete &outcome);

    QPointer<HttpExchange> m_exchange;
    QString m_peerAddress;
    std::unique_ptr<HttpResponse> m_response;
    FileEntry m_file;
    qint64 m_first;
    qint64 m_length;
    std::unique_ptr<SendDisk> m_disk;
    ProgressPacer m_pacer;
    bool m_headSent = false;
    bool m_reading = false;
    qint64 m_requested = 0;
    qint64 m_sent = 0;
    bool m_ended = false;
};

} // namespace kestrova
