// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace kestrova {

// Reaches the running window from another process, within a time limit: asks it to come
// forward, or only finds whether it is there. Connections are tried again until the limit,
// since a window that has just taken the lock may not listen yet.
class InstanceClient : public QObject {
    Q_OBJECT

public:
    InstanceClient(QString serverName, std::chrono::milliseconds patience,
                   QObject *parent = nullptr);

    // finished(true) once the window says it came forward, with these files to send.
    void raise(const QStringList &paths = QStringList());
    // finished(true) once a window took the connection.
    void probe();

signals:
    // Once per call.
    void finished(bool answered);

private:
    void start(QByteArray request);
    void attempt();
    void onConnectFailed();
    void finish(bool answered);

    QString m_serverName;
    std::chrono::milliseconds m_patience;
    QLocalSocket m_socket;
    QTimer m_retry;
    QTimer m_giveUp;
    // What is said once connected; nothing, when only asking whether the window is there.
    QByteArray m_request;
    bool m_running = false;
};

} // namespace kestrova
