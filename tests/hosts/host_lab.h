// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace kestrova::hosts {

// Gives this process a mount namespace of its own with an empty /run/netns, so that the
// network namespaces it names vanish with it even when it is killed. Call first in main(),
// while the process has one thread; false when that could not be done (the names are then
// shared with the machine and removed by HostLab alone).
bool keepNamespacesPrivate();

// Milliseconds on one monotonic clock shared by everything here.
qint64 msNow();

// A field of /proc/PID/status, such as "VmHWM", as its text; "?" when it can't be read.
QByteArray procStatusValue(qint64 pid, const QByteArray &key);

// Runs the event loop until done() holds or the time is up; gives done() at the end.
bool waitUntil(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for that long.
void pause(int ms);

// Hosts as network namespaces joined by veth cables. Everything made is removed when the lab
// goes: the processes still running inside are killed and the namespaces deleted.
class HostLab {
public:
    HostLab();
    ~HostLab();
    HostLab(const HostLab &) = delete;
    HostLab &operator=(const HostLab &) = delete;

    // Why hosts cannot be made here, or an empty text when they can. Refuses unless this
    // process sits in a network namespace that has nothing but loopback.
    static QString unavailableReason();

    // A new host with loopback up; its namespace name, or an empty text on failure.
    QString addHost(const QString &tag);
    // A cable between two hosts, both ends up. An address is "a.b.c.d/len", or empty for none;
    // a MAC address may be given for each end.
    bool connect(const QString &hostA, const QString &interfaceA, const QString &addressA,
                 const QString &hostB, const QString &interfaceB, const QString &addressB,
                 const QString &macA = QString(), const QString &macB = QString());
    // `ip -n HOST ARGS...`
    bool ip(const QString &host, const QStringList &arguments);
    // `ip -n HOST -batch FILE` with the given lines.
    bool ipBatch(const QString &host, const QStringList &lines);
    // A short command inside a host, run to its end.
    bool exec(const QString &host, const QStringList &command);

    QString lastError() const { return m_lastError; }

private:
    bool run(const QStringList &arguments);

    QStringList m_hosts;
    QString m_lastError;
};

// One program running inside a host, with a home and settings folder of its own (so a
// device id and name of its own); standard output collected line by line with arrival times.
class HostProcess {
public:
    struct Line {
        qint64 atMs;
        QByteArray text;
    };

    // deviceId and deviceName are written to the settings before the program starts.
    HostProcess(const QString &host, const QString &deviceId, const QString &deviceName);
    ~HostProcess();
    HostProcess(const HostProcess &) = delete;
    HostProcess &operator=(const HostProcess &) = delete;

    void startCli(const QStringList &arguments);
    void startTool(const QStringList &arguments);
    void start(const QString &program, const QStringList &arguments);

    // Lines of standard output so far.
    const QList<Line> &lines() const { return m_lines; }
    bool waitForLine(const std::function<bool(const QByteArray &)> &matches, int timeoutMs);
    // True once the process has a socket bound to that UDP port, or listening on that TCP port.
    bool waitForUdpPort(quint16 port, int timeoutMs);
    bool waitForTcpListener(quint16 port, int timeoutMs);
    std::optional<int> waitForExit(int timeoutMs);
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    void kill();

    qint64 startedAtMs() const { return m_startedAtMs; }
    qint64 pid() const { return m_process.processId(); }
    QString home() const { return m_home.path(); }
    QString deviceId() const { return m_deviceId; }
    QByteArray standardError();
    // Standard output and error, for failure messages.
    QString transcript();

private:
    void collect();
    bool hasSocket(const QString &table, quint16 port, bool listening) const;

    QString m_host;
    QString m_deviceId;
    QTemporaryDir m_home;
    QProcess m_process;
    qint64 m_startedAtMs = 0;
    QByteArray m_pending;
    QByteArray m_stderr;
    QList<Line> m_lines;
};

// The device lists of the `{"event":"peers"}` lines, each with its arrival time.
struct PeersList {
    qint64 atMs;
    QJsonArray devices;
};
QList<PeersList> peersLists(const HostProcess &process);
// Devices of a list whose key has that text value.
QList<QJsonObject> devicesWhere(const QJsonArray &devices, const QString &key,
                                const QString &value);
// The first list holding a device whose key has that value.
std::optional<PeersList> firstListWith(const HostProcess &process, const QString &key,
                                       const QString &value);

} // namespace kestrova::hosts
