// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_target.h"
#include "frame_reader.h"
#include "incoming_reply.h"
#include "models.h"
#include "progress_pacer.h"
#include "receive_disk.h"
#include "request_budget.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace kestrova {

class WorkerThreads;

// What the sessions of one server share; it outlives them.
struct SessionShared {
    // Bounds what a request may hold until it is answered.
    RequestBudget &budget;
    WorkerThreads &diskThreads;
    WriteThrottle writeThrottle;
    // Where an accepted session stores its files.
    const DownloadTargetSource &downloadTarget;
};

// One incoming connection, from the handshake to the closing frame, as a state machine that
// advances whenever bytes arrive or its disk answers. The files' bytes go to the session's
// disk thread as they arrive, with a few MiB in flight at most, so a slow disk holds the
// sender back instead of memory growing or the event loop waiting. A file whose digest
// matched is confirmed to the sender at once and saved behind the next ones, a few dozen at
// most; the closing frame is taken once every file is durable and named. Reports through its
// own signals only, ends with at most one completed() and deletes itself once its connection
// is closed.
class ReceiveSession : public QObject {
    Q_OBJECT

public:
    ReceiveSession(QTcpSocket *socket, SessionShared shared, QObject *parent);
    ~ReceiveSession() override;

    void start();
    // Whether its request has arrived: until then the session is no transfer of anyone's.
    [[nodiscard]] bool hasRequest() const { return m_hasRequest; }
    // Ends the session at once: the connection is closed, the file being written is removed,
    // and so is every file not yet durable; the files already stored stay, and the outcome is
    // cancelled. A file already taking its name is stored and reported before the outcome.
    // Nothing once it has ended.
    void cancel();

signals:
    // The sender of a request, at the address it connected from.
    void peerSeen(const kestrova::Device &sender);
    // The request waits for its answer through reply. Nobody connected to this signal declines
    // it at once.
    void requested(const kestrova::IncomingRequest &request, const kestrova::IncomingReply &reply);
    // The sender left while its request waited for an answer.
    void withdrawn();
    void progressed(const kestrova::TransferProgress &progress);
    // Once, for a session that was accepted or that failed; a declined or withdrawn request and
    // a connection that closes without a byte end without it. A sender that leaves just as its
    // request is accepted ends the session with an error here.
    void completed(const kestrova::TransferComplete &complete);
    // The file at this position of the request is durable under this path.
    void fileStored(qint64 index, const QString &path);

private:
    friend class IncomingReply;

    enum class Step {
        Handshake,
        Answer,
        Header,
        Body,
        Checksum,
        Verifying,
        // After a verdict: the next header waits for room among the files being saved, the
        // closing frame for all of them.
        Saving,
        Closing,
        Finished
    };

    void onReadyRead();
    void onConnectionEnded();
    void onAnswer(bool accepted, const QString &declineReason);
    void drive();
    bool advance();
    bool admitRequest();
    void settleIfPeerGone();

    void handleHandshake(const Json &frame);
    void handleHeader(const Json &frame);
    bool receiveBody();
    void handleChecksum(const Json &frame);
    void verifyWhenDigested();
    void handleClosing(const Json &frame);
    void beginNextFile();
    void continueWhenSaved();

    void onWritten(qint64 bytes);
    [[nodiscard]] bool diskHasRoomToResume() const;
    void onDigested(const QByteArray &hex);
    void onSynced();
    void onCommitted(const QString &path);

    void reportProgress();
    void send(const Json &message);
    [[nodiscard]] bool isWaitingForData() const;
    void fail(const QString &reason);
    void end(const TransferComplete &outcome);
    // Ends the session: the connection closes, the disk drops what it has not stored, but for
    // what `handed` keeps, then afterCleanUp runs and the session goes.
    void finish(const std::function<void()> &afterCleanUp = {},
                ReceiveDisk::Handed handed = ReceiveDisk::Handed::Remove);

    QTcpSocket *m_socket;
    SessionShared m_shared;
    RequestBudget::Reservation m_reservation;
    bool m_waitingForRoom = false;
    QString m_address;
    FrameReader m_reader;
    QTimer m_readTimer;
    Step m_step = Step::Handshake;
    bool m_anyByteArrived = false;
    bool m_peerGone = false;

    bool m_hasRequest = false;
    IncomingRequest m_request;
    // The first answer given, which the session takes on the next turn of the loop.
    std::optional<bool> m_answer;
    // Where each offered file is stored, by position: the names the user accepted.
    QStringList m_storedNames;
    QString m_folder;
    std::unique_ptr<ReceiveDisk> m_disk;
    // Set while the disk has as many bytes in flight as a session may hand it.
    bool m_waitingForDisk = false;
    ProgressPacer m_pacer;
    qint64 m_sessionBytes = 0;

    qsizetype m_fileIndex = 0;
    QString m_fileName;
    qint64 m_fileSize = 0;
    // Taken off the connection, and written to disk, of the current file.
    qint64 m_fileReceived = 0;
    qint64 m_fileWritten = 0;
    std::optional<QByteArray> m_fileDigest;
    std::optional<QByteArray> m_expectedDigest;
    // The positions of the files confirmed to the sender and not yet named, oldest first.
    QList<qsizetype> m_savingFiles;
};

} // namespace kestrova
