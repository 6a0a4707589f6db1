// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_server.h"

#include "kestrova_network_log.h"
#include "platform.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

namespace {

using namespace std::chrono_literals;

// How soon a listener that could not accept (out of file descriptors, say) tries again.
constexpr auto kAcceptRetryDelay = 500ms;

} // namespace

TransferServer::TransferServer(quint16 port, QObject *parent)
    : QObject(parent)
    , m_port(port) {}

// Sessions go first: they may still hold files to discard.
TransferServer::~TransferServer() {
    qDeleteAll(findChildren<ReceiveSession *>(Qt::FindDirectChildrenOnly));
}

bool TransferServer::start() {
    if (m_running)
        return true;
    m_running = true;
    platform::raiseOpenFileLimit();

    auto *listener = new QTcpServer(this);
    if (!listener->listen(QHostAddress::AnyIPv4, m_port)) {
        m_error = listener->serverError();
        m_errorString = listener->errorString();
        // The Receive page and the terminal show this reason; the log only keeps it in order.
        qCInfo(lcNetwork, "cannot receive on TCP port %u: %ls", m_port,
               qUtf16Printable(m_errorString));
        delete listener;
        m_running = false;
        return false;
    }
    m_errorString.clear();
    qCInfo(lcNetwork, "receiving on TCP port %u", listener->serverPort());
    m_listener = listener;
    connect(m_listener, &QTcpServer::newConnection, this, &TransferServer::handleConnection);
    // The listener stops accepting after such an error and would stay deaf for good; the
    // connections queued meanwhile are taken once ending sessions have freed descriptors.
    connect(m_listener, &QTcpServer::acceptError, m_listener, [listener] {
        qCWarning(lcNetwork, "cannot accept a connection: %ls",
                  qUtf16Printable(listener->errorString()));
        QTimer::singleShot(kAcceptRetryDelay, listener, &QTcpServer::resumeAccepting);
    });
    return true;
}

void TransferServer::stop() {
    m_running = false;
    delete m_listener;
    m_listener = nullptr;
}

quint16 TransferServer::serverPort() const {
    return m_listener ? m_listener->serverPort() : 0;
}

void TransferServer::handleConnection() {
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto *session = new ReceiveSession(
            socket, {m_budget, m_diskThreads, m_writeThrottle, m_downloadTarget}, this);
        emit sessionStarted(session);
        session->start();
    }
}

} // namespace kestrova
