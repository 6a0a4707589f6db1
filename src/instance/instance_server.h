// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

namespace kestrova {

// Where the running window hears from later launches: the lock that makes one window its
// owner and the local server it listens on, both private to the user. Both are empty when the
// user has no private folder for them.
struct InstanceChannel {
    QString lockPath;
    QString serverName;

    static InstanceChannel forWindow();
};

// Makes this process the one window of the user, and hears later launches ask it to come
// forward, with the files they were given to send, if any. A lock left by a crashed window is
// taken over, and so is its socket.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    enum class Claim { Claimed, HeldElsewhere, Failed };

    explicit InstanceServer(const InstanceChannel &channel = InstanceChannel::forWindow(),
                            QObject *parent = nullptr);

    Claim claim();
    // Why the claim failed.
    [[nodiscard]] QString errorString() const { return m_errorString; }

    static const QByteArray kRaise;
    static const QByteArray kRaised;
    // Followed by the files, a JSON array of full paths, and a line end.
    static const QByteArray kOpen;

signals:
    void raiseRequested();
    // Files another launch was given, before it asked the window to come forward.
    void filesOffered(const QStringList &paths);

private:
    void serve(QLocalSocket *socket);

    InstanceChannel m_channel;
    QLockFile m_lock;
    QLocalServer m_server;
    QString m_errorString;
};

} // namespace kestrova
