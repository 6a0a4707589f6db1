#pragma once

#include "frame_reader.h"
#include "models.h"
#include "progress_pacer.h"
#include "receive_callbacks.h"
#include "received_file.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QTcpSocket;

namespace kestrova {

// One incoming connection, from the handshake to the closing frame, as a state machine that
// advances whenever bytes arrive. Ends with at most one report through onComplete and deletes
// itself once its connection is closed.
class ReceiveSession : public QObject {
    Q_OBJECT

public:
    ReceiveSession(QTcpSocket *socket, ReceiveCallbacks callbacks, QObject *parent);
    ~ReceiveSession() override;

    void start();

signals:
    // The sender left while its request waited for an answer.
    void withdrawn();

private:
    friend class IncomingReply;

    enum class Step { Handshake, Answer, Header, Body, Checksum, Closing, Finished };

    void onReadyRead();
    void onConnectionEnded();
    void onAnswer(bool accepted, const QString &declineReason);
    void drive();
    bool advance();

    void handleHandshake(const Json &frame);
    void handleHeader(const Json &frame);
    bool receiveBody();
    void handleChecksum(const Json &frame);
    void handleClosing(const Json &frame);
    void beginNextFile();

    void reportProgressIfDue();
    void reportProgress(qint64 fileBytesDone);
    void send(const Json &message);
    [[nodiscard]] bool isWaitingForData() const;
    void fail(const QString &reason);
    void finish();

    QTcpSocket *m_socket;
    ReceiveCallbacks m_callbacks;
    FrameReader m_reader;
    QTimer m_readTimer;
    Step m_step = Step::Handshake;
    bool m_anyByteArrived = false;

    IncomingRequest m_request;
    QString m_folder;
    ProgressPacer m_pacer;
    qint64 m_sessionBytes = 0;

    qsizetype m_fileIndex = 0;
    QString m_fileName;
    QString m_storedName;
    qint64 m_fileSize = 0;
    qint64 m_fileBytes = 0;
    QByteArray m_fileDigest;
    std::unique_ptr<ReceivedFile> m_file;
};

} // namespace kestrova
