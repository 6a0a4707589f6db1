#pragma once

#include "frame_reader.h"
#include "models.h"
#include "progress_pacer.h"
#include "receive_callbacks.h"
#include "received_file.h"
#include "request_budget.h"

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
    // The budget bounds what the request may hold until it is answered; it outlives the session.
    ReceiveSession(QTcpSocket *socket, ReceiveCallbacks callbacks, RequestBudget &budget,
                   QObject *parent);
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
    bool admitRequest();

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
    RequestBudget &m_budget;
    RequestBudget::Reservation m_reservation;
    bool m_waitingForRoom = false;
    QString m_address;
    FrameReader m_reader;
    QTimer m_readTimer;
    Step m_step = Step::Handshake;
    bool m_anyByteArrived = false;

    IncomingRequest m_request;
    // Where each offered file is stored, by position: the names the user accepted.
    QStringList m_storedNames;
    QString m_folder;
    ProgressPacer m_pacer;
    qint64 m_sessionBytes = 0;

    qsizetype m_fileIndex = 0;
    QString m_fileName;
    qint64 m_fileSize = 0;
    qint64 m_fileBytes = 0;
    QByteArray m_fileDigest;
    std::unique_ptr<ReceivedFile> m_file;
};

} // namespace kestrova
