// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame_reader.h"
#include "models.h"
#include "progress_pacer.h"
#include "send_disk.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class QTcpSocket;

namespace kestrova {

class WorkerThreads;

// One send, from the connection to the closing frame, as a state machine driven by the socket,
// its timers and its disk, which reads and hashes the files a few chunks ahead on a thread of
// its own. Reports through its signals, nothing before the next turn of the event loop, and
// exactly one completed(); then deletes itself.
class SendSession : public QObject {
    Q_OBJECT

public:
    struct Limits {
        std::chrono::milliseconds connect{10000};
        std::chrono::milliseconds answer{30000};
        // A chunk still not taken by the connection after this long: the receiver stopped
        // reading or the path to it is gone, which the connection itself reports only after
        // many minutes of retries.
        std::chrono::milliseconds stall{30000};
    };

    SendSession(QList<FileEntry> files, Device localDevice, Device target, qint64 maxBytesPerSecond,
                Limits limits, WorkerThreads &diskThreads, QObject *parent);

    // The reason of a decline whose answer gave none.
    static QString declinedWithoutReason() { return tr("Transfer declined"); }
    // The reason of a decline that says nobody answered the request.
    static QString unansweredReason(const QString &receiverName) {
        return tr("%1 didn't answer in time").arg(receiverName);
    }

    void start();
    // Ends the send at once; it reports cancelled, whatever it was doing.
    void cancel();

signals:
    // The handshake is out; the receiver's user may now be deciding.
    void awaitingAnswer();
    void progressed(const kestrova::TransferProgress &progress);
    void completed(const kestrova::TransferComplete &outcome);

private:
    enum class Step { Connecting, Answer, Opening, Body, Verdict, Finished };

    void onConnected();
    void onSocketError();
    void onBytesWritten();
    void drive();
    void handleAnswer(const Json &frame);
    void handleVerdict(const Json &frame);
    void beginFile();
    void onOpened(const std::shared_ptr<const SendableFile> &file);
    void readAhead();
    void hashAhead();
    void onChunkRead(const QByteArray &chunk);
    void onHashed(qint64 end);
    void onDigested(const QByteArray &hex);
    void sendChunks();
    void queueChunks();
    void writeFromFile();
    // The file can't be sent from its descriptor after all: it is read again from its start,
    // in chunks.
    void reopenForChunks();
    // Counts a chunk handed to the connection against the rate cap; true when the send is
    // ahead of it and pauses.
    bool pauseForRate(qint64 count);
    void finishFile();
    void showPendingProgress();
    void reportChunkProgress(qint64 count);
    void report(qint64 fileBytesDone, qint64 bytesDone);
    void send(const Json &message);
    void awaitFrame();
    void fail(const QString &reason);
    void complete(const TransferComplete &outcome);

    WorkerThreads &m_diskThreads;
    QList<FileEntry> m_files;
    Device m_localDevice;
    Device m_target;
    qint64 m_maxBytesPerSecond;
    Limits m_limits;

    QTcpSocket *m_socket;
    FrameReader m_reader;
    QTimer m_deadline;
    QTimer m_ratePause;
    Step m_step = Step::Connecting;
    bool m_cancelled = false;

    QString m_sessionId;
    qint64 m_totalBytes = 0;
    ProgressPacer m_pacer;
    qint64 m_bytesSent = 0;

    std::unique_ptr<SendDisk> m_disk;
    qsizetype m_fileIndex = -1;
    bool m_headerSent = false;
    // Where the system hands the file's bytes to the connection itself; null while the file
    // goes out in chunks the disk reads.
    std::unique_ptr<FileToSocket> m_fileWriter;
    bool m_fileInChunks = false;
    // Chunks the disk has read and not yet handed to the connection, and reads asked for.
    QList<QByteArray> m_chunks;
    qsizetype m_readsPending = 0;
    // Of this file's bytes: asked of the disk, and hashed by it.
    qint64 m_fileRequested = 0;
    qint64 m_fileHashed = 0;
    std::optional<QByteArray> m_fileDigest;
    // Of this file's bytes: handed to the connection, and written by it.
    qint64 m_fileQueued = 0;
    qint64 m_fileSent = 0;
    qint64 m_bytesBeforeFile = 0;
    qint64 m_pendingReport = 0;
    qint64 m_rateWindowStartMs = 0;
    qint64 m_rateWindowBytes = 0;
};

} // namespace kestrova
