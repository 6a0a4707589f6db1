// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_server.h"

#include "json_values.h"
#include "platform.h"

#include <QDir>
#include <QLocalSocket>

namespace kestrova {

const QByteArray InstanceServer::kRaise = QByteArrayLiteral("raise\n");
const QByteArray InstanceServer::kRaised = QByteArrayLiteral("raised\n");
const QByteArray InstanceServer::kOpen = QByteArrayLiteral("open ");

namespace {

// Longest line a launch may send: a few thousand paths.
constexpr qint64 kMaxLine = 4 * 1024 * 1024;

// The paths of an "open" line; none when it is not one.
std::optional<QStringList> offeredPaths(const QByteArray &line) {
    if (!line.startsWith(InstanceServer::kOpen))
        return std::nullopt;
    const QByteArray list = line.mid(InstanceServer::kOpen.size()).trimmed();
    const Json paths = Json::parse(list.begin(), list.end(), nullptr, false);
    if (!paths.is_array())
        return std::nullopt;
    QStringList found;
    for (const Json &path : paths)
        if (path.is_string())
            found.append(json::toQString(path.get_ref<const std::string &>()));
    return found;
}

} // namespace

InstanceChannel InstanceChannel::forWindow() {
    const QString folder = platform::userRuntimeFolder();
    const QString serverName = platform::userServerName(QStringLiteral("kestrova.socket"));
    if (folder.isEmpty() || serverName.isEmpty())
        return {};
    return {QDir(folder).filePath(QStringLiteral("kestrova.lock")), serverName};
}

InstanceServer::InstanceServer(const InstanceChannel &channel, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_lock(channel.lockPath) {
    // The lock lives as long as the window; only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
    // A socket only the user may enter; on Windows, a pipe whose access list names the user alone.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

InstanceServer::Claim InstanceServer::claim() {
    if (m_channel.lockPath.isEmpty()) {
        m_errorString = tr("no private folder for the lock could be made");
        return Claim::Failed;
    }
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return Claim::HeldElsewhere;
        m_errorString = tr("cannot create %1").arg(m_channel.lockPath);
        return Claim::Failed;
    }
    // Holding the lock, any socket by that name is a crashed window's.
    QLocalServer::removeServer(m_channel.serverName);
    if (!m_server.listen(m_channel.serverName)) {
        m_errorString = m_server.errorString();
        m_lock.unlock();
        return Claim::Failed;
    }
    return Claim::Claimed;
}

void InstanceServer::serve(QLocalSocket *socket) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxLine)
                socket->disconnectFromServer();
            return;
        }
        const QByteArray line = socket->readLine(kMaxLine);
        const std::optional<QStringList> paths = offeredPaths(line);
        if (line == kRaise || paths) {
            if (paths)
                emit filesOffered(*paths);
            emit raiseRequested();
            socket->write(kRaised);
        }
        socket->disconnectFromServer();
    });
}

} // namespace kestrova
