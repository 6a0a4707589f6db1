// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_client.h"

#include "instance_server.h"
#include "json_values.h"
#include "protocol.h"

namespace kestrova {

namespace {
// Asks a local server by name to raise its window or open paths, or just probes whether it accepts
// a connection. A request is stored first and sent once the socket connects; failed attempts
// repeat at this interval until an answer or the end of the patience. Each path ends in finish,
// which reports a run once.
constexpr auto kRetryInterval = std::chrono::milliseconds(100);
} // namespace

InstanceClient::InstanceClient(QString serverName, std::chrono::milliseconds patience,
                               QObject *parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
    , m_patience(patience) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryInterval);
    m_giveUp.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &InstanceClient::attempt);
    connect(&m_giveUp, &QTimer::timeout, this, [this] { finish(false); });
    connect(&m_socket, &QLocalSocket::connected, this, [this] {
        // An empty request marks a probe, for which the connection itself is the answer.
        if (m_request.isEmpty())
            return finish(true);
        m_socket.write(m_request);
    });
    connect(&m_socket, &QLocalSocket::readyRead, this, [this] {
        // The answer may arrive in pieces, so it is read only once its line is complete.
        if (m_socket.canReadLine())
            finish(m_socket.readLine() == InstanceServer::kRaised);
    });
    connect(&m_socket, &QLocalSocket::errorOccurred, this, &InstanceClient::onConnectFailed);
}

void InstanceClient::raise(const QStringList &paths) {
    if (paths.isEmpty())
        return start(InstanceServer::kRaise);
    Json list = Json::array();
    for (const QString &path : paths)
        list.push_back(json::fromQString(path));
    start(InstanceServer::kOpen + protocol::encodeJson(list) + '\n');
}

void InstanceClient::probe() {
    start({});
}

void InstanceClient::start(QByteArray request) {
    m_request = std::move(request);
    m_running = true;
    // Bounds the retries, and a window that takes the connection and never answers.
    m_giveUp.start(m_patience);
    // A local connection can succeed at once; the answer still comes after the call returns.
    QTimer::singleShot(0, this, &InstanceClient::attempt);
}

void InstanceClient::attempt() {
    // Clears what an earlier attempt left, since a socket must be unconnected to connect again.
    m_socket.abort();
    m_socket.connectToServer(m_serverName);
}

void InstanceClient::onConnectFailed() {
    // An error on a standing connection starts no retry; the patience timer then ends the run.
    if (m_running && m_socket.state() != QLocalSocket::ConnectedState)
        m_retry.start();
}

void InstanceClient::finish(bool answered) {
    if (!m_running)
        return;
    // Cleared before the socket is aborted, so that signals from closing it neither retry nor
    // finish twice.
    m_running = false;
    m_retry.stop();
    m_giveUp.stop();
    m_socket.abort();
    emit finished(answered);
}

} // namespace kestrova
