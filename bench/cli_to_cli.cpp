// SPDX-License-Identifier: GPL-3.0-or-later
// Two ends in two processes on loopback, side by side with what a user might pick instead, on
// the same file (4 GiB): `kestrova-cli send --no-limit` into `kestrova-cli receive --accept
// --once`, against `rsync --fsync` into an rsync daemon (integrity checked and durable too),
// and one core's SHA-256 rate, in rounds whose order rotates. Each copy is timed from starting
// the sender to its exit (the file durable at the other end); each side's CPU time (the process
// and the children it waited for) is printed per GiB and against hashing a GiB on one core.
// Exits non-zero only when a copy fails or arrives wrong; the figures are printed, never judged.
//   cli_to_cli [--quick] [--rounds N] [--size MiB]        (run it through scripts/netns.sh)

#include "bench_run.h"
#include "child_process.h"
#include "measuring.h"
#include "pattern.h"
#include "references.h"
#include "rounds.h"
#include "temporary_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace bench;

// A copy still running after this long failed; 4 GiB takes well under a minute here.
constexpr double kCopyLimitSeconds = 20 * 60;
// Bounds the shorter waits: a server reporting that it listens, the receiving side ending once the
// sender has, and the rsync daemon's children going away. The copy itself gets the longer limit
// above.
constexpr double kStartLimitSeconds = 30;

// The outcome of one copy by one tool. An empty problems list is the only mark of success: the
// figures stay 0.0 when a step never finished, and a rate is worked out only for a copy without
// problems, so a zero time is never divided by.
struct Copy {
    double seconds = 0.0;
    double senderCpuSeconds = 0.0;
    double receiverCpuSeconds = 0.0;
    QStringList problems;
};

// The paths of one run: the source file, and for each end a home or folder of its own.
struct Layout {
    QString source;
    qint64 size = 0;
    // Taken once from the source after it is written. Each round's copies are compared with it, so
    // the source must stay unchanged for the whole run.
    QByteArray digest;
    QString home;

    // Only joins names and creates nothing, so callers make the folders they need first.
    [[nodiscard]] QString path(const char *name) const {
        return QDir(home).filePath(QLatin1StringView(name));
    }
};

// Adds to the copy's problems instead of throwing, so that the caller still gathers the other
// end's result and clears the folder. No exit value means the wait ran out; otherwise a non-zero
// code is reported with the last 400 characters of the output.
void checkExit(const std::optional<ChildExit> &exit, const char *what, const ChildProcess &process,
               Copy &copy) {
    if (!exit)
        copy.problems << QStringLiteral("%1 did not end in time").arg(QLatin1StringView(what));
    else if (exit->exitCode != 0)
        copy.problems << QStringLiteral("%1 failed (exit code %2): %3")
                             .arg(QLatin1StringView(what))
                             .arg(exit->exitCode)
                             .arg(QString::fromLocal8Bit(process.output()).trimmed().right(400));
}

// Checks that folder holds the source byte-identical and nothing else, then empties it.
void checkAndClear(const Layout &layout, const QString &folder, Copy &copy) {
    // The same folder is used again in every round. A file left behind would give the next rsync
    // an old copy to compare with and build on, and it would no longer be sending a whole file.
    QDir dir(folder);
    const QString name = QFileInfo(layout.source).fileName();
    if (fileDigest(dir.filePath(name)) != layout.digest)
        copy.problems << QStringLiteral("%1 was not stored byte-identical in %2").arg(name, folder);
    // Hidden and system entries are listed too, because a plain listing leaves out names starting
    // with a dot, which is how rsync names its temporary files. The list is complete before the
    // first removal, so deleting while looping skips nothing.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry != name)
            copy.problems << QStringLiteral("an unexpected file was stored: %1").arg(entry);
        dir.remove(entry);
    }
}

// Gives each end its own home, so that sender and receiver share no state although both run as the
// same user on the same machine.
std::vector<std::pair<QByteArray, QByteArray>> cliEnvironment(const QString &home) {
    return {{"HOME", QFile::encodeName(home)},
            {"KESTROVA_HOME", QFile::encodeName(kestrova::test::kestrovaFolderIn(home))}};
}

// Starts the receiver first and waits until it listens, so its start-up is not in the measured
// time. A receiver that never listens ends the copy early, with the problem noted and all figures
// at zero.
Copy kestrovaCopy(const Layout &layout) {
    Copy copy;
    const QString folder = layout.path("kestrova-received");
    const QString receiverHome = layout.path("kestrova-receiver");
    const QString senderHome = layout.path("kestrova-sender");
    // mkpath also succeeds for a folder that already exists, so later rounds pass here with the
    // folders of the first.
    if (!QDir().mkpath(folder) || !QDir().mkpath(receiverHome) || !QDir().mkpath(senderHome))
        throw std::runtime_error("cannot make the command-line homes");

    ChildProcess receiver(QStringLiteral(KESTROVA_CLI_PATH),
                          {QStringLiteral("receive"), QStringLiteral("--accept"),
                           QStringLiteral("--once"), QStringLiteral("--json"),
                           QStringLiteral("--folder"), folder},
                          cliEnvironment(receiverHome), layout.path("kestrova-receiver.out"));
    // Matches the events that --json makes the receiver print; a change to that output format has
    // to be followed here and in the check for success below.
    if (!receiver.waitForText("\"event\":\"listening\"", kStartLimitSeconds)) {
        copy.problems << QStringLiteral("kestrova-cli receive did not listen: %1")
                             .arg(QString::fromLocal8Bit(receiver.output()).trimmed());
        return copy;
    }
    // Read before the sender is constructed, so that launching its process counts as part of the
    // copy.
    const Clock::time_point start = Clock::now();
    ChildProcess sender(QStringLiteral(KESTROVA_CLI_PATH),
                        {QStringLiteral("send"), QStringLiteral("--no-limit"),
                         QStringLiteral("--to"), QStringLiteral("127.0.0.1"), layout.source},
                        cliEnvironment(senderHome), layout.path("kestrova-sender.out"));
    const std::optional<ChildExit> sent = sender.wait(kCopyLimitSeconds);
    // Read straight after the wait, before any output is examined or the stored file is hashed, so
    // that none of the checking counts as copying.
    copy.seconds = secondsSince(start);
    checkExit(sent, "kestrova-cli send", sender, copy);
    // With --once the receiver ends by itself after the transfer. The short limit is enough
    // because the sender has already ended or used up its own long limit.
    const std::optional<ChildExit> received = receiver.wait(kStartLimitSeconds);
    checkExit(received, "kestrova-cli receive --once", receiver, copy);
    if (!receiver.output().contains("\"result\":\"success\""))
        copy.problems << QStringLiteral("kestrova-cli receive reported no success");
    // A side that did not end in time has no CPU figure and gets 0.0. checkExit has noted a
    // problem by then, so the zero is never recorded as a result.
    copy.senderCpuSeconds = sent ? sent->cpuSeconds : 0.0;
    copy.receiverCpuSeconds = received ? received->cpuSeconds : 0.0;
    checkAndClear(layout, folder, copy);
    return copy;
}

// A port on 127.0.0.1 that nothing listens on now.
quint16 freePort() {
    // The address below leaves the port at 0, which makes the kernel choose a free one when
    // binding; getsockname then reads back which one it was.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool found =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    // Built before the socket is closed, since close may overwrite errno. The text is used only
    // when one of the calls above failed.
    const std::string error = systemError("find a free port on 127.0.0.1");
    if (fd >= 0)
        ::close(fd);
    if (!found)
        throw std::runtime_error(error);
    // The port is held in network byte order. Port 50000 is stored as the bytes C3 50, which a
    // little-endian machine would read as 20675 without this conversion.
    return ntohs(address.sin_port);
}

// The daemon's connection ends a moment after the client's exit; its CPU counts only once
// the daemon has waited for it.
bool waitForNoChildren(pid_t pid) {
    // Both places in the path get the same number, because a process's first thread has the
    // process's own id: 1234 gives /proc/1234/task/1234/children.
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    const Clock::time_point start = Clock::now();
    while (secondsSince(start) < kStartLimitSeconds) {
        // Opened afresh on every pass so that each read sees the current list. When the file can't
        // be opened the answer is false, the same as running out of time.
        if (!children.open(QIODevice::ReadOnly))
            return false;
        const bool none = children.readAll().trimmed().isEmpty();
        children.close();
        if (none)
            return true;
        usleep(10'000);
    }
    return false;
}

// Follows the same course as kestrovaCopy, but with a daemon that does not end by itself and has
// to be stopped after the client is done. Each call writes its own configuration, picks a new port
// and starts a new daemon.
Copy rsyncCopy(const Layout &layout, const QString &rsync) {
    Copy copy;
    const QString folder = layout.path("rsync-received");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the rsync daemon's folder");
    const QString config = layout.path("rsyncd.conf");
    const QString log = layout.path("rsyncd.log");
    // The daemon appends to its log. The "listening on port" line of an earlier round would
    // otherwise satisfy the wait below before the new daemon is ready.
    QFile::remove(log);
    QFile file(config);
    // Running without chroot and under the current user's own ids lets the daemon work without
    // root.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QStringLiteral("use chroot = no\nuid = %1\ngid = %2\nlog file = %3\n"
                                  "[bench]\n    path = %4\n    read only = no\n")
                       .arg(getuid())
                       .arg(getgid())
                       .arg(log, folder)
                       .toUtf8()) < 0)
        throw std::runtime_error("cannot write the rsync daemon's configuration");
    // Closing flushes the text to disk, which has to happen before the daemon starts and reads it.
    file.close();

    const quint16 port = freePort();
    ChildProcess daemon(rsync,
                        {QStringLiteral("--daemon"), QStringLiteral("--no-detach"),
                         QStringLiteral("--address=127.0.0.1"),
                         QStringLiteral("--port=%1").arg(port),
                         QStringLiteral("--config=%1").arg(config)},
                        {}, layout.path("rsyncd.out"));
    // Looks in the log, not in the captured output, because the configuration sends the daemon's
    // messages there.
    if (!daemon.waitForText("listening on port", kStartLimitSeconds, log)) {
        copy.problems << QStringLiteral("the rsync daemon did not listen: %1")
                             .arg(QString::fromLocal8Bit(daemon.output()).trimmed());
        return copy;
    }
    const Clock::time_point start = Clock::now();
    ChildProcess client(rsync,
                        {QStringLiteral("--fsync"), layout.source,
                         QStringLiteral("rsync://127.0.0.1:%1/bench/").arg(port)},
                        {}, layout.path("rsync.out"));
    const std::optional<ChildExit> sent = client.wait(kCopyLimitSeconds);
    copy.seconds = secondsSince(start);
    checkExit(sent, "rsync --fsync", client, copy);
    // Has to come before the daemon is terminated. Stopping it sooner could lose the CPU time of
    // the process that served the connection from the receiver's figure.
    if (!waitForNoChildren(daemon.pid()))
        copy.problems << QStringLiteral("the rsync daemon's connection did not end");
    // Only a daemon that fails to end is a problem here. Its exit code is not checked, since it
    // was told to stop and need not report 0.
    const std::optional<ChildExit> received = daemon.terminate(kStartLimitSeconds);
    if (!received)
        copy.problems << QStringLiteral("the rsync daemon did not end");
    copy.senderCpuSeconds = sent ? sent->cpuSeconds : 0.0;
    copy.receiverCpuSeconds = received ? received->cpuSeconds : 0.0;
    checkAndClear(layout, folder, copy);
    return copy;
}

enum class Item { Hash, Kestrova, Rsync };

struct Tool {
    const char *name;
    Copy copy;
};

// Returns 1 when rsync is missing or any copy in any round had a problem, otherwise 0. Slow
// figures do not change the result.
int runBenchmark(const Options &options, const QString &home) {
    const QString rsync = QStandardPaths::findExecutable(QStringLiteral("rsync"));
    if (rsync.isEmpty()) {
        std::fprintf(stderr, "FAILURE: rsync is not installed (Debian's rsync package; "
                             "scripts/setup.sh installs it)\n");
        return 1;
    }
    const Pattern pattern;
    Layout layout;
    layout.home = home;
    // A size given by the user wins over --quick, which in turn wins over the 4 GiB default.
    layout.size = options.size > 0 ? options.size : options.quick ? 64 * kMiB : 4 * kGiB;
    if (!QDir().mkpath(layout.path("source")))
        throw std::runtime_error("cannot make the source folder");
    layout.source = QDir(layout.path("source")).filePath(QStringLiteral("side-by-side.bin"));
    writePatternFile(pattern, layout.source, 3, layout.size, "source file");
    layout.digest = fileDigest(layout.source);
    // Hashing is measured as a rate, so 1 GiB is enough even for a larger file: a 4 GiB run hashes
    // 1 GiB, a quick one its 64 MiB.
    const qint64 hashSize = std::min(layout.size, kGiB);

    std::printf("CLI to CLI over 127.0.0.1, %lld MiB, %d round(s)%s (MB = 10^6 bytes)\n",
                static_cast<long long>(layout.size / kMiB), options.rounds,
                options.quick ? ", quick" : "");
    std::printf("each copy from starting its sender to the sender's exit; CPU per GiB of each "
                "process with the children it waited for\n");
    printLoad("at the start");
    std::fflush(stdout);

    RoundFigures figures;
    QStringList problems;
    forEachRound(options, figures, [&](int round) {
        // The results are made anew each round and printed only after all three items have run,
        // because the hashing figure that the others are divided by may come last in the rotated
        // order.
        ShaRate sha;
        Tool kestrova{"Kestrova CLI to CLI", {}};
        Tool rsyncTool{"rsync --fsync into its daemon", {}};
        for (const Item item :
             inRoundOrder<Item>({Item::Hash, Item::Kestrova, Item::Rsync}, round)) {
            settle(options, {layout.source});
            if (item == Item::Hash)
                sha = shaRate(pattern, hashSize);
            else if (item == Item::Kestrova)
                kestrova.copy = kestrovaCopy(layout);
            else
                rsyncTool.copy = rsyncCopy(layout, rsync);
        }
        const double hashCpu = sha.cpuSecondsPerGiB();
        std::printf("  SHA-256, one core, 1 MiB chunks from memory: %.1f MB/s, %.2f CPU s per "
                    "GiB\n",
                    sha.bytesPerSecond / kMB, hashCpu);
        figures.record("SHA-256 on one core, MB/s", sha.bytesPerSecond / kMB);
        double rates[2] = {0.0, 0.0};
        int index = 0;
        for (Tool *tool : {&kestrova, &rsyncTool}) {
            const Copy &copy = tool->copy;
            // For example, 4 GiB in 10 s is 4,294,967,296 / 10 bytes per second, printed as 429.5
            // MB/s. A rate of 0 marks a failed copy.
            const double rate =
                copy.problems.isEmpty() ? static_cast<double>(layout.size) / copy.seconds : 0.0;
            rates[index++] = rate;
            const double sender = perGiB(copy.senderCpuSeconds, layout.size);
            const double receiver = perGiB(copy.receiverCpuSeconds, layout.size);
            std::printf("  %s: %.2f s, %.1f MB/s; CPU per GiB: sender %.2f s (%.2f of hashing), "
                        "receiver %.2f s (%.2f of hashing)\n",
                        tool->name, copy.seconds, rate / kMB, sender, sender / hashCpu, receiver,
                        receiver / hashCpu);
            printProblems(tool->name, copy.problems, "the copy byte-identical to its source");
            problems += copy.problems;
            // A failed copy is printed and counted as a problem, but its figures stay out of the
            // summary so that they can't distort it.
            if (!copy.problems.isEmpty())
                continue;
            const std::string name(tool->name);
            figures.record(name + ", MB/s", rate / kMB);
            figures.record(name + ", sender CPU per GiB / hashing's", sender / hashCpu);
            figures.record(name + ", receiver CPU per GiB / hashing's", receiver / hashCpu);
        }
        // Both ratios need both copies to have succeeded. Index 0 is Kestrova and 1 is rsync,
        // fixed by the list above whatever order they ran in.
        if (rates[0] > 0 && rates[1] > 0) {
            std::printf("  Kestrova / rsync = %.2f; Kestrova / one core's SHA-256 = %.2f\n",
                        rates[0] / rates[1], rates[0] / sha.bytesPerSecond);
            figures.record("ratio Kestrova / rsync", rates[0] / rates[1]);
            figures.record("ratio Kestrova / one core's SHA-256", rates[0] / sha.bytesPerSecond);
        }
        std::fflush(stdout);
    });
    printLoad("at the end");
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

// The options named here are the ones this benchmark takes besides --quick. The last argument
// handed to the callback is not used.
int main(int argc, char **argv) {
    return bench::benchMain(argc, argv, "cli-to-cli",
                            "64 MiB in one round instead of 4 GiB in three",
                            bench::kTakesRounds | bench::kTakesSize,
                            [](const bench::Options &options, const QString &home,
                               const QString &) { return runBenchmark(options, home); });
}
