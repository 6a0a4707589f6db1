#pragma once

#include "frame_reader.h"
#include "models.h"
#include "progress_pacer.h"
#include "sha256.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QTcpSocket;

namespace kestrova {

// One send, from the connection to the closing frame, as a state machine driven by the socket
// and its timers. Reports exactly one TransferComplete, then deletes itself.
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
    struct Callbacks {
        std::function<void(const TransferComplete &)> onComplete;
        std::function<void(const TransferProgress &)> onProgress;
        // The handshake is out; the receiver's user may now be deciding.
        std::function<void()> onAwaitingAnswer;
    };

    SendSession(QList<FileEntry> files, Device localDevice, Device target, qint64 maxBytesPerSecond,
                Limits limits, Callbacks callbacks, QObject *parent);

    void start();
    // Ends the send at once; it reports cancelled, whatever it was doing.
    void cancel();

private:
    enum class Step { Connecting, Answer, Body, Verdict, Finished };

    void onConnected();
    void onSocketError();
    void onBytesWritten();
    void continueAfterPause();
    void drive();
    void handleAnswer(const Json &frame);
    void handleVerdict(const Json &frame);
    void beginFile();
    void sendChunk();
    // The file's size is no longer the one its header announced: nothing sent can be right.
    void failChanged();
    void finishFile();
    void reportChunkProgress(qint64 count);
    void report(qint64 fileBytesDone, qint64 bytesDone);
    void send(const Json &message);
    void awaitFrame();
    void fail(const QString &reason);
    void complete(const TransferComplete &outcome);

    QList<FileEntry> m_files;
    Device m_localDevice;
    Device m_target;
    qint64 m_maxBytesPerSecond;
    Limits m_limits;
    Callbacks m_callbacks;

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

    qsizetype m_fileIndex = -1;
    QFile m_file;
    Sha256 m_hasher;
    qint64 m_fileSent = 0;
    qint64 m_bytesBeforeFile = 0;
    qint64 m_pendingReport = 0;
    qint64 m_rateWindowStartMs = 0;
    qint64 m_rateWindowBytes = 0;
    qint64 m_chunkInFlight = 0;
};

} // namespace kestrova
