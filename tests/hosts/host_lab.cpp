// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_lab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::hosts {

namespace {

// Builds test networks from Linux network namespaces by running the `ip` command, and runs
// programs inside them. HostLab's work goes through runIp, which blocks until the command ends,
// and the text of a failure is kept for lastError(). HostProcess starts a program through `ip
// netns exec` with a home of its own and gathers its output while the event loop runs. Its waits
// poll through waitUntil, which keeps that loop turning. The free functions at the end parse the
// gathered lines as JSON, and their times can be compared with other msNow() values of this
// process.
QString ipProgram() {
    // Looked up once and kept for the life of the process, also when nothing was found.
    static const QString path = [] {
        const QString inPath = QStandardPaths::findExecutable(QStringLiteral("ip"));
        return inPath.isEmpty() ? QStandardPaths::findExecutable(
                                      QStringLiteral("ip"),
                                      {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                                : inPath;
    }();
    return path;
}

struct IpResult {
    bool ok = false;
    QByteArray output;
    QString error;
};

IpResult runIp(const QStringList &arguments) {
    IpResult result;
    if (ipProgram().isEmpty()) {
        result.error = QStringLiteral("no `ip` command");
        return result;
    }
    QProcess process;
    process.start(ipProgram(), arguments);
    // This is false also when the program could not be started, so that case gets the same
    // message.
    if (!process.waitForFinished(15000)) {
        process.kill();
        // Collects the killed child, so that the QProcess is not destroyed while it still runs.
        process.waitForFinished();
        result.error = QStringLiteral("ip %1: did not finish").arg(arguments.join(u' '));
        return result;
    }
    result.output = process.readAllStandardOutput();
    // An exit code means something only after a normal exit, so a crash must be ruled out as well.
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        result.error = QStringLiteral("ip %1: %2")
                           .arg(arguments.join(u' '),
                                QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return result;
}

} // namespace

bool keepNamespacesPrivate() {
    // Needs the right to administer the system; without it nothing below is tried and the mounts
    // stay as they were.
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Without this the tmpfs below would show in the machine's own mount table.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    ::mkdir("/run/netns", 0755);
    // `ip netns` keeps one file per namespace in this folder, so an empty tmpfs over it hides the
    // machine's own names. The mkdir result is not looked at: the folder often exists, and if it
    // is missing this mount fails and gives false.
    return ::mount("tmpfs", "/run/netns", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755") ==
           0;
}

qint64 msNow() {
    // The first call starts the clock and gives about 0, so a value is useful only in comparison
    // with others from the same process.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    if (done())
        return true;
    // A timeout of -1 never expires.
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // done() runs here every 5 ms, on entry and once more at the end, so it should be cheap
        // and free of side effects.
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return done();
}

void pause(int ms) {
    QEventLoop loop;
    // Precise, because the default timer type may be several percent off. Events are served
    // meanwhile, so output of running programs is still collected.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

HostLab::HostLab() = default;

HostLab::~HostLab() {
    for (auto it = m_hosts.crbegin(); it != m_hosts.crend(); ++it) {
        // Whatever still runs in the host was started by this lab's user; nothing else can
        // be inside a namespace made here.
        const IpResult pids = runIp({QStringLiteral("netns"), QStringLiteral("pids"), *it});
        // The output has one pid per line. The empty piece after the last newline parses as 0 and
        // must be skipped, since kill(0, ...) would signal this process's own group.
        for (const QByteArray &pid : pids.output.split('\n'))
            if (const int value = pid.trimmed().toInt(); value > 0)
                ::kill(value, SIGKILL);
        // Deleting removes the name only; a process still inside would keep the namespace alive,
        // which is why the kills come first.
        runIp({QStringLiteral("netns"), QStringLiteral("delete"), *it});
    }
}

QString HostLab::unavailableReason() {
    if (::geteuid() != 0)
        return QStringLiteral("not running as root");
    if (ipProgram().isEmpty())
        return QStringLiteral("no `ip` command (package iproute2)");
    const IpResult links =
        runIp({QStringLiteral("-o"), QStringLiteral("link"), QStringLiteral("show")});
    if (!links.ok)
        return links.error;
    for (const QByteArray &line : links.output.split('\n')) {
        // With -o a link is one line such as "2: eth0: <BROADCAST...", so the name is fields[1].
        // The empty last line has a single field and is passed over.
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() > 1 && fields[1].trimmed() != "lo")
            return QStringLiteral(
                       "this process's network namespace has the interface %1; these tests run "
                       "only where nothing but loopback exists, e.g. under `unshare -n`")
                .arg(QString::fromUtf8(fields[1].trimmed()));
    }
    // The last check is a real trial: two hosts and a cable are made, and they are removed when
    // this object goes out of scope.
    HostLab trial;
    const QString a = trial.addHost(QStringLiteral("try-a"));
    // Not tried when the first host failed, so lastError() still holds the first reason and one
    // test of b covers both hosts.
    const QString b = a.isEmpty() ? QString() : trial.addHost(QStringLiteral("try-b"));
    if (b.isEmpty() ||
        !trial.connect(a, QStringLiteral("lan0"), QString(), b, QStringLiteral("lan0"), QString()))
        return QStringLiteral("cannot make network namespaces joined by veth: %1")
            .arg(trial.lastError());
    return QString();
}

bool HostLab::run(const QStringList &arguments) {
    const IpResult result = runIp(arguments);
    // A success leaves the older text in place, so lastError() tells something only right after a
    // call that failed.
    if (!result.ok)
        m_lastError = result.error;
    return result.ok;
}

QString HostLab::addHost(const QString &tag) {
    // The pid keeps runs at the same time apart: tag "rx" in process 4711 gives "kh-4711-rx".
    // Using a tag twice in one lab fails, as the name is taken.
    const QString name = QStringLiteral("kh-%1-%2").arg(QString::number(::getpid()), tag);
    if (!run({QStringLiteral("netns"), QStringLiteral("add"), name}))
        return QString();
    // Noted before loopback is brought up, so the destructor removes the namespace even if that
    // step fails.
    m_hosts.append(name);
    if (!ip(name, {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                   QStringLiteral("up")}))
        return QString();
    return name;
}

bool HostLab::connect(const QString &hostA, const QString &interfaceA, const QString &addressA,
                      const QString &hostB, const QString &interfaceB, const QString &addressB,
                      const QString &macA, const QString &macB) {
    // Both ends are created directly inside their hosts, so they may share a name such as "lan0"
    // and never show up in this process's own namespace.
    QStringList add{QStringLiteral("link"), QStringLiteral("add"), interfaceA,
                    QStringLiteral("netns"), hostA};
    // The position decides the end: an address before "type" belongs to the first one, an address
    // after "peer" to the second.
    if (!macA.isEmpty())
        add << QStringLiteral("address") << macA;
    add << QStringLiteral("type") << QStringLiteral("veth") << QStringLiteral("peer")
        << QStringLiteral("name") << interfaceB << QStringLiteral("netns") << hostB;
    if (!macB.isEmpty())
        add << QStringLiteral("address") << macB;
    if (!run(add))
        return false;
    const auto setUp = [this](const QString &host, const QString &interface,
                              const QString &address) {
        // The address goes on before the link comes up. After a failure here the cable stays, and
        // goes away with its hosts.
        if (!address.isEmpty() && !ip(host, {QStringLiteral("address"), QStringLiteral("add"),
                                             address, QStringLiteral("dev"), interface}))
            return false;
        return ip(host,
                  {QStringLiteral("link"), QStringLiteral("set"), interface, QStringLiteral("up")});
    };
    return setUp(hostA, interfaceA, addressA) && setUp(hostB, interfaceB, addressB);
}

bool HostLab::ip(const QString &host, const QStringList &arguments) {
    return run(QStringList{QStringLiteral("-n"), host} + arguments);
}

bool HostLab::ipBatch(const QString &host, const QStringList &lines) {
    QTemporaryFile file;
    if (!file.open()) {
        m_lastError = file.errorString();
        return false;
    }
    file.write(lines.join(u'\n').toUtf8() + '\n');
    // `ip` reads the file by name, so the text must have left Qt's buffer first. The file is
    // removed on return, after run() has waited for the command.
    file.flush();
    return run({QStringLiteral("-n"), host, QStringLiteral("-batch"), file.fileName()});
}

bool HostLab::exec(const QString &host, const QStringList &command) {
    // `ip` takes on the command's exit code, so a non-zero code gives false with its error output
    // in lastError(). runIp's limit of 15 seconds holds here too.
    return run(QStringList{QStringLiteral("netns"), QStringLiteral("exec"), host} + command);
}

HostProcess::HostProcess(const QString &host, const QString &deviceId, const QString &deviceName)
    : m_host(host)
    , m_deviceId(deviceId) {
    const QString config = QDir(m_home.path()).filePath(QStringLiteral(".config"));
    {
        // The enclosing block ends this object, which writes the file out, before a program can be
        // started.
        QSettings settings(QDir(config).filePath(QStringLiteral("Kestrova/Kestrova.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("device_id"), deviceId);
        settings.setValue(QStringLiteral("device_name"), deviceName);
        settings.setValue(QStringLiteral("ask_before_receiving"), false);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("USERPROFILE"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    // Must stay the folder the settings were written to above, or the program would not find its
    // device id.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"),
               QDir(m_home.path()).filePath(QStringLiteral(".local/share")));
    m_process.setProcessEnvironment(env);
    // A program left running would keep its namespace alive; it goes when this process goes.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { collect(); });
}

HostProcess::~HostProcess() {
    // m_lines and m_pending are destroyed before m_process, so the program is stopped here, while
    // collect() can still write to them.
    kill();
}

void HostProcess::startCli(const QStringList &arguments) {
    start(QStringLiteral(KESTROVA_CLI_PATH), arguments);
}

void HostProcess::startTool(const QStringList &arguments) {
    start(QStringLiteral(HOST_TOOL_PATH), arguments);
}

void HostProcess::start(const QString &program, const QStringList &arguments) {
    // Taken before `ip` is launched, so times measured from it include the start-up.
    m_startedAtMs = msNow();
    // `ip netns exec` replaces itself with the program, so pid() is the program's own.
    m_process.start(ipProgram(),
                    QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_host, program} +
                        arguments);
}

void HostProcess::kill() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void HostProcess::collect() {
    // Lines read in one go share this time. A piece without a newline waits in m_pending: "a\nb"
    // adds the line "a" and keeps "b".
    const qint64 now = msNow();
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        m_lines.append({now, m_pending.left(end)});
        m_pending.remove(0, end + 1);
    }
}

bool HostProcess::waitForLine(const std::function<bool(const QByteArray &)> &matches,
                              int timeoutMs) {
    return waitUntil(
        [&] {
            // Looks through the lines since the start, so one that came before the call matches at
            // once.
            return std::any_of(m_lines.cbegin(), m_lines.cend(),
                               [&](const Line &line) { return matches(line.text); });
        },
        timeoutMs);
}

bool HostProcess::hasSocket(const QString &table, quint16 port, bool listening) const {
    // This shows the network namespace of that process, so sockets of other programs in the same
    // host count too.
    QFile file(QStringLiteral("/proc/%1/net/%2").arg(QString::number(pid()), table));
    if (pid() <= 0 || !file.open(QIODevice::ReadOnly))
        return false;
    // The kernel writes ports as four upper-case hex digits: 80 becomes ":0050".
    const QByteArray wanted = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    const QList<QByteArray> rows = file.readAll().split('\n');
    return std::any_of(rows.begin() + 1, rows.end(), [&](const QByteArray &row) {
        const QList<QByteArray> fields = row.simplified().split(' ');
        // A row reads like "0: 0100007F:0050 00000000:0000 0A ...": slot, local address, remote
        // address, state. 0A is the listening state.
        return fields.size() > 3 && fields[1].endsWith(wanted) && (!listening || fields[3] == "0A");
    });
}

bool HostProcess::waitForUdpPort(quint16 port, int timeoutMs) {
    return waitUntil([&] { return hasSocket(QStringLiteral("udp"), port, false); }, timeoutMs);
}

bool HostProcess::waitForTcpListener(quint16 port, int timeoutMs) {
    return waitUntil([&] { return hasSocket(QStringLiteral("tcp"), port, true); }, timeoutMs);
}

std::optional<int> HostProcess::waitForExit(int timeoutMs) {
    // An empty result means the time ran out, and the program is left running.
    if (!waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs))
        return std::nullopt;
    // Takes output not yet read. An unfinished last line stays in m_pending and does not appear in
    // lines().
    collect();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QByteArray HostProcess::standardError() {
    // QProcess hands out each byte once, so the text is kept here and each call gives the whole of
    // it so far.
    return m_stderr += m_process.readAllStandardError();
}

QString HostProcess::transcript() {
    collect();
    QByteArray out;
    for (const Line &line : std::as_const(m_lines))
        out += line.text + '\n';
    // One arg() call with three values fills them in a single pass, so a "%2" inside the output is
    // left alone.
    return QStringLiteral("[%1 output]\n%2[%1 errors]\n%3")
        .arg(m_deviceId, QString::fromUtf8(out + m_pending), QString::fromUtf8(standardError()));
}

QByteArray procStatusValue(qint64 pid, const QByteArray &key) {
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).simplified();
    return "?";
}

QList<PeersList> peersLists(const HostProcess &process) {
    QList<PeersList> lists;
    for (const HostProcess::Line &line : process.lines()) {
        // A line that is not a JSON object becomes an empty one, has no "event" and is passed
        // over. Each call parses the whole output again.
        const QJsonObject event = QJsonDocument::fromJson(line.text).object();
        if (event.value(QStringLiteral("event")).toString() == QLatin1String("peers"))
            lists.append({line.atMs, event.value(QStringLiteral("devices")).toArray()});
    }
    return lists;
}

QList<QJsonObject> devicesWhere(const QJsonArray &devices, const QString &key,
                                const QString &value) {
    QList<QJsonObject> found;
    // A missing key or a value that is not text reads as empty, so it matches only an empty value.
    for (const QJsonValue &device : devices)
        if (device.toObject().value(key).toString() == value)
            found.append(device.toObject());
    return found;
}

std::optional<PeersList> firstListWith(const HostProcess &process, const QString &key,
                                       const QString &value) {
    for (const PeersList &list : peersLists(process))
        if (!devicesWhere(list.devices, key, value).isEmpty())
            return list;
    return std::nullopt;
}

} // namespace kestrova::hosts
