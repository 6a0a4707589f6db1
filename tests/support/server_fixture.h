// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_server.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

namespace kestrova::test {

// A receive server on a port the system picks, with a home folder of its own, recording
// everything it reports.
class ServerFixture {
public:
    ServerFixture()
        : m_server(0) {
        qunsetenv("USERPROFILE");
        qputenv("HOME", m_home.path().toUtf8());
        m_server.setDownloadTarget([this] {
            QDir().mkpath(folder());
            return DownloadTarget{folder(), QString()};
        });
        QObject::connect(&m_server, &TransferServer::sessionStarted, &m_server,
                         [this](ReceiveSession *session) { record(session); });
    }

    bool start() { return m_server.start(); }
    TransferServer &server() { return m_server; }
    quint16 port() const { return m_server.serverPort(); }
    QString homePath() const { return m_home.path(); }
    QString folder() const {
        return QDir(m_home.path()).filePath(QStringLiteral("Downloads/Kestrova"));
    }

    // Every entry of the download folder, hidden ones included, sorted.
    QStringList folderEntries() const {
        QStringList entries = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    QByteArray fileContent(const QString &name) const {
        // Not QDir::filePath: it takes a name starting with ':' for a resource path.
        QFile file(folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // None leaves each request waiting in pendingReplies.
    std::optional<bool> answer = true;
    // False leaves requests to the session's own default.
    bool hearsRequests = true;
    QList<IncomingRequest> requests;
    QList<IncomingReply> pendingReplies;
    QList<TransferProgress> progress;
    QList<TransferComplete> completes;
    QList<Device> peers;

private:
    void record(ReceiveSession *session) {
        QObject::connect(session, &ReceiveSession::peerSeen, &m_server,
                         [this](const Device &d) { peers.append(d); });
        if (hearsRequests)
            QObject::connect(session, &ReceiveSession::requested, &m_server,
                             [this](const IncomingRequest &request, const IncomingReply &reply) {
                                 requests.append(request);
                                 if (answer)
                                     reply.answer(*answer);
                                 else
                                     pendingReplies.append(reply);
                             });
        QObject::connect(session, &ReceiveSession::progressed, &m_server,
                         [this](const TransferProgress &p) { progress.append(p); });
        QObject::connect(session, &ReceiveSession::completed, &m_server,
                         [this](const TransferComplete &c) { completes.append(c); });
    }

    QTemporaryDir m_home;
    TransferServer m_server;
};

} // namespace kestrova::test
