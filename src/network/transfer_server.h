// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_target.h"
#include "protocol.h"
#include "receive_disk.h"
#include "receive_session.h"
#include "request_budget.h"
#include "worker_threads.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpServer;

namespace kestrova {

// The receiving end of transfers: listens on all IPv4 interfaces and runs one ReceiveSession
// per connection, which reports through its own signals.
class TransferServer : public QObject {
    Q_OBJECT

public:
    explicit TransferServer(quint16 port = protocol::kTransferPort, QObject *parent = nullptr);
    ~TransferServer() override;

    // Starts listening; does nothing while already listening. On failure gives false and
    // errorString() says why; a later start() tries again.
    Q_INVOKABLE bool start();
    // Stops listening. Sessions already running go on to their end.
    void stop();

    // What connections may hold until their request is answered; set before start().
    void setRequestLimits(const RequestBudget::Limits &limits) { m_budget.setLimits(limits); }
    // Runs before each disk step of a received file, on its disk thread; for sessions started
    // afterwards.
    void setWriteThrottle(WriteThrottle throttle) { m_writeThrottle = std::move(throttle); }
    // Asked for the folder of each session as it is accepted; without it sessions have nowhere
    // to store their files.
    void setDownloadTarget(DownloadTargetSource target) { m_downloadTarget = std::move(target); }

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] QAbstractSocket::SocketError error() const { return m_error; }
    [[nodiscard]] Q_INVOKABLE QString errorString() const { return m_errorString; }
    // The port actually listened on (the one the system picked when constructed with 0).
    [[nodiscard]] quint16 serverPort() const;

signals:
    // A connection was taken and its session is about to read: connect to its signals here.
    void sessionStarted(kestrova::ReceiveSession *session);

private:
    void handleConnection();

    quint16 m_port;
    RequestBudget m_budget;
    WriteThrottle m_writeThrottle;
    DownloadTargetSource m_downloadTarget;
    // Declared before the sessions are made and destroyed after them: it waits for their disks.
    WorkerThreads m_diskThreads;
    QTcpServer *m_listener = nullptr;
    bool m_running = false;
    QAbstractSocket::SocketError m_error = QAbstractSocket::UnknownSocketError;
    QString m_errorString;
};

} // namespace kestrova
