// SPDX-License-Identifier: GPL-3.0-or-later
// What an idle `kestrova-cli receive` costs on a host with one /24 interface (one other,
// silent host on the link): CPU time and peak resident memory over a minute. Prints the
// figures and judges nothing. Run by hand, as root, in a namespace with nothing but loopback:
//   unshare -n bash -c 'ip link set lo up; build/tests/hosts/hosts_idle_cost [SECONDS]'
#include "host_lab.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <unistd.h>

using namespace kestrova::hosts;

namespace {

struct CpuTicks {
    qint64 user = -1;
    qint64 system = -1;
};

// CPU time of all threads, in clock ticks.
CpuTicks cpuTicks(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The fields after the command name, which may hold spaces, start with the state (field 3).
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12)
        return {};
    return {fields[11].toLongLong(), fields[12].toLongLong()};
}

} // namespace

int main(int argc, char *argv[]) {
    keepNamespacesPrivate();
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    const QString reason = HostLab::unavailableReason();
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "hosts_idle_cost: cannot run: %s\n", qPrintable(reason));
        return 77;
    }
    HostLab lab;
    const QString r = lab.addHost(QStringLiteral("r"));
    const QString e = lab.addHost(QStringLiteral("e"));
    if (r.isEmpty() || e.isEmpty() ||
        !lab.connect(r, QStringLiteral("lan0"), QStringLiteral("10.231.10.1/24"), e,
                     QStringLiteral("lan0"), QStringLiteral("10.231.10.2/24"))) {
        std::fprintf(stderr, "hosts_idle_cost: %s\n", qPrintable(lab.lastError()));
        return 1;
    }

    HostProcess receiver(r, QStringLiteral("host-r"), QStringLiteral("Idle receiver"));
    receiver.startCli(
        {QStringLiteral("receive"), QStringLiteral("--accept"), QStringLiteral("--json")});
    if (!receiver.waitForLine(
            [](const QByteArray &line) { return line.contains("\"event\":\"listening\""); },
            10000)) {
        std::fprintf(stderr, "hosts_idle_cost: receive did not start\n%s",
                     qPrintable(receiver.transcript()));
        return 1;
    }
    // Start-up work is not idling.
    pause(2000);
    const qint64 pid = receiver.pid();
    const double tick = double(::sysconf(_SC_CLK_TCK));
    const CpuTicks before = cpuTicks(pid);
    const qint64 from = msNow();
    std::printf("Measuring an idle `kestrova-cli receive` for %d s...\n", seconds);
    std::fflush(stdout);
    pause(seconds * 1000);
    const CpuTicks after = cpuTicks(pid);
    const double wall = double(msNow() - from) / 1000.0;
    if (before.user < 0 || after.user < 0 || !receiver.isRunning()) {
        std::fprintf(stderr, "hosts_idle_cost: the receiver went away\n%s",
                     qPrintable(receiver.transcript()));
        return 1;
    }
    const double user = double(after.user - before.user) / tick;
    const double system = double(after.system - before.system) / tick;
    std::printf("CPU while idle: %.2f s (user %.2f s, system %.2f s) in %.1f s = %.3f%% of one "
                "core; start-up before that: %.2f s\n",
                user + system, user, system, wall, 100.0 * (user + system) / wall,
                double(before.user + before.system) / tick);
    std::printf("Memory: peak resident (VmHWM) %s, resident now (VmRSS) %s\n",
                procStatusValue(pid, "VmHWM").constData(),
                procStatusValue(pid, "VmRSS").constData());
    return 0;
}
