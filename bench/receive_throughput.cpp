// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the receiving side over loopback, against references measured in the same run:
// one large file against this machine's durable write rate (the faster of a buffered write with
// one fsync and an O_DIRECT write) and against min(SHA-256 rate, durable write rate); many small
// files against committing them directly the crash-safe way (temporary file, fsync, rename,
// folder fsync), bracketing the session and file by file in a second one, and against direct
// create+write+fsync; on request, several senders at once against one alone. Exits non-zero
// only when a file arrives wrong or a transfer fails.

#include "bench_receiver.h"
#include "bench_run.h"
#include "measuring.h"
#include "pattern.h"
#include "receive_session.h"
#include "references.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace bench;

constexpr const char *kVerified = "every file byte-identical (SHA-256 of the stored file)";

const char *verdict(double ratio, double goal) {
    return ratio >= goal ? "goal met" : "goal missed";
}

// Options of this benchmark alone, taken out of the command line before the common ones are read.
struct Cases {
    // Overrides the small files of (b) and (c): how many, and the size of each.
    int smallCount = 0;
    qint64 smallSize = 0;
    // Adds (d) when above zero: this many senders at once, each with one file.
    int senders = 0;
};

constexpr const char *kCasesUsage =
    "  --small-files COUNT:BYTES  the small files of (b) and (c) (default 1000:4096)\n"
    "  --senders N                also (d): N senders of 512 MiB each (64 MiB with --quick) at\n"
    "                             once, against one alone\n";

// Removes this benchmark's options from argv; false when one is malformed.
bool takeCases(int &argc, char **argv, Cases &cases) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--small-files") == 0 && hasValue) {
            const char *value = argv[++i];
            char *end = nullptr;
            cases.smallCount = static_cast<int>(std::strtol(value, &end, 10));
            if (*end != ':')
                return false;
            cases.smallSize = std::strtoll(end + 1, &end, 10);
            if (*end != '\0' || cases.smallCount <= 0 || cases.smallSize <= 0)
                return false;
        } else if (std::strcmp(argv[i], "--senders") == 0 && hasValue) {
            cases.senders = std::atoi(argv[++i]);
            if (cases.senders <= 0)
                return false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return true;
}

// What is wrong with the sessions' outcomes and with the files they stored, each of which one
// sender sent alone: the folder may hold the files of earlier cases too.
QStringList problemsOf(const std::vector<kestrova::TransferComplete> &outcomes,
                       const std::vector<SendResult> &sent, const std::vector<BenchFile> &files,
                       const QString &folder) {
    QStringList problems;
    if (outcomes.size() != files.size())
        problems << QStringLiteral("%1 of %2 sessions reported an outcome")
                        .arg(outcomes.size())
                        .arg(files.size());
    for (const kestrova::TransferComplete &outcome : outcomes)
        if (outcome.result != kestrova::TransferResult::Success)
            problems << QStringLiteral("a session reported %1: %2")
                            .arg(kestrova::transferResultName(outcome.result),
                                 outcome.reason.value_or(QString()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QDir(folder).filePath(files[i].name);
        if (!sent[i].ok)
            problems << QStringLiteral("the sender of %1 failed: %2")
                            .arg(files[i].name, QString::fromStdString(sent[i].error));
        else if (QFileInfo(path).size() != files[i].size ||
                 fileDigest(path) != sent[i].digests.front())
            problems << QStringLiteral("%1 differs from what was sent").arg(files[i].name);
    }
    return problems;
}

struct ManyRun {
    double seconds = 0.0;
    double receiverCpuSeconds = 0.0;
    QStringList problems;
};

// One session per file, all sent at once, each by a sender on a thread of its own, to the
// receiver on this thread's event loop.
ManyRun receiveAtOnce(BenchReceiver &receiver, const Pattern &pattern,
                      const std::vector<BenchFile> &files, const QString &folder) {
    std::vector<kestrova::TransferComplete> outcomes;
    QObject context;
    QObject::connect(&receiver.server(), &kestrova::TransferServer::sessionStarted, &context,
                     [&](kestrova::ReceiveSession *session) {
                         QObject::connect(session, &kestrova::ReceiveSession::completed, &context,
                                          [&](const kestrova::TransferComplete &complete) {
                                              outcomes.push_back(complete);
                                          });
                     });
    std::vector<SendResult> sent(files.size());
    std::atomic<std::size_t> sending = files.size();
    QEventLoop loop;
    ManyRun run;
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> senders;
    for (std::size_t i = 0; i < files.size(); ++i)
        senders.emplace_back([&, i] {
            sent[i] = sendSession(receiver.port(), pattern, {files[i]});
            if (--sending == 0)
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    loop.exec();
    run.seconds = secondsSince(start);
    for (std::thread &sender : senders)
        sender.join();
    const Clock::time_point settleStart = Clock::now();
    while (outcomes.size() < files.size() && secondsSince(settleStart) < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.receiverCpuSeconds = threadCpuSeconds() - cpuStart;
    run.problems = problemsOf(outcomes, sent, files, folder);
    return run;
}

// (d): several senders at once against one alone, before and after, each with a file of size.
// The files are removed afterwards: several GiB would otherwise stay until the run ends.
bool runManySenders(BenchReceiver &receiver, const Pattern &pattern, int count, qint64 size,
                    const QString &folder) {
    std::printf("(d) %d senders of %lld MiB each at once, against one alone\n", count,
                static_cast<long long>(size / kMiB));
    bool ok = true;
    const auto receive = [&](const char *what, const std::vector<BenchFile> &files) {
        const ManyRun run = receiveAtOnce(receiver, pattern, files, folder);
        for (const BenchFile &file : files)
            QFile::remove(QDir(folder).filePath(file.name));
        const double rate = static_cast<double>(size) * files.size() / run.seconds;
        std::printf("  %s: %.2f s, %.1f MB/s together; receiver thread CPU %.2f s\n", what,
                    run.seconds, rate / kMB, run.receiverCpuSeconds);
        printProblems("d", run.problems, kVerified);
        std::fflush(stdout);
        ok = ok && run.problems.isEmpty();
        return rate;
    };
    const std::vector<BenchFile> alone{{QStringLiteral("alone.bin"), size, 999}};
    std::vector<BenchFile> many;
    for (int i = 0; i < count; ++i)
        many.push_back({QStringLiteral("sender-%1.bin").arg(i), size, 1000 + i});
    const double before = receive("one sender alone", alone);
    const double together = receive("all at once", many);
    const double after = receive("one sender alone again", alone);
    const double ratio = together / ((before + after) / 2);
    std::printf("  ratio against one sender alone (the mean) = %.2f (goal >= 0.9): %s\n", ratio,
                verdict(ratio, 0.9));
    return ok;
}

void printRun(const ReceiveRun &run) {
    std::printf("  receiver thread CPU %.2f s, sender thread CPU %.2f s; %lld progress reports\n",
                run.receiverCpuSeconds, run.sent.cpuSeconds,
                static_cast<long long>(run.observed.progressReports));
}

int runBenchmark(const Options &options, const Cases &cases, const QString &home,
                 const QString &folder) {
    const qint64 largeSize = options.quick ? 64 * kMiB : 1024 * kMiB;
    const int smallCount = cases.smallCount > 0 ? cases.smallCount : options.quick ? 100 : 1000;
    const qint64 smallSize = cases.smallSize > 0 ? cases.smallSize : 4 * 1024;

    const Pattern pattern;
    const std::vector<BenchFile> large{{QStringLiteral("large.bin"), largeSize, 0}};
    std::vector<BenchFile> small;
    for (int i = 0; i < smallCount; ++i)
        small.push_back(
            {QStringLiteral("small-%1.bin").arg(i, 5, 10, QLatin1Char('0')), smallSize, i + 1});

    BenchReceiver receiver;
    if (!receiver.start())
        return 1;

    std::printf("Receive throughput over 127.0.0.1:%u%s (MB = 10^6 bytes)\n", receiver.port(),
                options.quick ? ", quick" : "");
    std::printf("download folder: %s\n", qPrintable(folder));
    printLoad("at the start");
    std::printf("\n");
    std::fflush(stdout);

    const double shaBefore = shaRate(pattern, largeSize).bytesPerSecond;
    const DurableWrite durableBefore =
        durableWrite(pattern, folder, largeSize, QStringLiteral("before"));
    std::printf("references for (a), %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  SHA-256, one core, 1 MiB chunks from memory:  %.1f MB/s\n", shaBefore / kMB);
    printDurableWrite(durableBefore);
    std::fflush(stdout);

    const double rssBefore = peakRssMiB();
    const double processCpuBefore = rusageCpuSeconds(RUSAGE_SELF);
    const ReceiveRun largeRun = receiver.receive(pattern, large);
    // Every thread but the sender's: the session's, its hash and disk threads', the kernel's
    // io_uring workers'. Writeback by the kernel's own threads is not counted.
    const double receiverCpu =
        rusageCpuSeconds(RUSAGE_SELF) - processCpuBefore - largeRun.sent.cpuSeconds;
    const double rssAfter = peakRssMiB();
    // Measured again so a change in the machine's speed during the run shows up, and the
    // ratio uses the mean of both.
    const double shaAfter = shaRate(pattern, largeSize).bytesPerSecond;
    const double sha = (shaBefore + shaAfter) / 2;
    const DurableWrite durableAfter =
        durableWrite(pattern, folder, largeSize, QStringLiteral("after"));
    const double disk = durableBefore.meanWith(durableAfter).best();
    const double largeRate =
        largeRun.sent.ok ? static_cast<double>(largeSize) / largeRun.sent.seconds : 0.0;
    const double largeRatio = largeRate / std::min(sha, disk);
    const double diskRatio = largeRate / disk;
    std::printf("(a) one file of %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  received in %.2f s: %.1f MB/s\n", largeRun.sent.seconds, largeRate / kMB);
    std::printf("  last byte sent after %.2f s; verdict (file durable and named) %.2f s later\n",
                largeRun.sent.streamSeconds, largeRun.sent.seconds - largeRun.sent.streamSeconds);
    std::printf("  references measured again; the ratios use the means:\n");
    std::printf("  SHA-256: %.1f MB/s, mean %.1f MB/s\n", shaAfter / kMB, sha / kMB);
    printDurableWrite(durableAfter);
    std::printf("  ratio against the durable write rate (the faster mean, %.1f MB/s) = %.2f (goal "
                ">= 0.9): %s\n",
                disk / kMB, diskRatio, verdict(diskRatio, 0.9));
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.8): %s\n",
                largeRatio, verdict(largeRatio, 0.8));
    printRun(largeRun);
    const double hashCpu = static_cast<double>(largeSize) / sha;
    std::printf("  receiver CPU, every thread but the sender's: %.2f s, %.2f s per GiB = %.2f x "
                "hashing the same bytes (goal <= 1.6)\n",
                receiverCpu, receiverCpu * kMiB * 1024 / static_cast<double>(largeSize),
                receiverCpu / hashCpu);
    std::printf("  peak RSS before %.1f MiB, after %.1f MiB (+%.1f MiB)\n", rssBefore, rssAfter,
                rssAfter - rssBefore);
    const QStringList largeProblems = verifyReceived(largeRun, folder, large);
    moveAside(folder, large, QDir(home).filePath(QStringLiteral("received-a")));
    printProblems("a", largeProblems, kVerified);
    std::fflush(stdout);

    const FilesRate direct =
        directFilesRate(pattern, folder, small, false, QStringLiteral("direct"));
    const FilesRate safeBefore =
        directFilesRate(pattern, folder, small, true, QStringLiteral("safe-before"));
    std::printf("references for (b), %d files of %lld bytes written directly into the folder\n",
                smallCount, static_cast<long long>(smallSize));
    std::printf("  create + write + fsync + close per file: %.0f files/s (CPU %.2f ms per file)\n",
                direct.perSecond, direct.cpuSecondsPerFile * 1e3);
    std::printf("  crash-safe (temporary file + write + fsync + rename + folder fsync): %.0f "
                "files/s (CPU %.2f ms per file)\n",
                safeBefore.perSecond, safeBefore.cpuSecondsPerFile * 1e3);
    std::fflush(stdout);

    const ReceiveRun smallRun = receiver.receive(pattern, small);
    // Measured again, as the SHA-256 rate is: the ratio uses the mean of both.
    const FilesRate safeAfter =
        directFilesRate(pattern, folder, small, true, QStringLiteral("safe-after"));
    const double safeRate = (safeBefore.perSecond + safeAfter.perSecond) / 2;
    const double smallRate =
        smallRun.sent.ok ? static_cast<double>(smallCount) / smallRun.sent.seconds : 0.0;
    const double smallRatio = smallRate / direct.perSecond;
    const double safeRatio = smallRate / safeRate;
    std::printf("(b) %d files of %lld bytes in one session\n", smallCount,
                static_cast<long long>(smallSize));
    std::printf("  received in %.2f s: %.0f files/s\n", smallRun.sent.seconds, smallRate);
    std::printf("  crash-safe reference measured again: %.0f files/s; the ratio uses the mean, "
                "%.0f files/s\n",
                safeAfter.perSecond, safeRate);
    std::printf("  ratio against committing them directly the crash-safe way = %.2f (goal >= "
                "0.8): %s\n",
                safeRatio, verdict(safeRatio, 0.8));
    std::printf("  ratio against direct create + write + fsync = %.2f (goal >= 0.5): %s\n",
                smallRatio, verdict(smallRatio, 0.5));
    std::printf("  per file, header sent to verdict read: median %.2f ms, p99 %.2f ms, max "
                "%.2f ms; receiver CPU %.2f ms per file\n",
                percentile(smallRun.sent.fileSeconds, 0.5) * 1e3,
                percentile(smallRun.sent.fileSeconds, 0.99) * 1e3,
                percentile(smallRun.sent.fileSeconds, 1.0) * 1e3,
                smallRun.receiverCpuSeconds / smallCount * 1e3);
    printRun(smallRun);
    const QStringList smallProblems = verifyReceived(smallRun, folder, small);
    printProblems("b", smallProblems, kVerified);
    moveAside(folder, small, QDir(home).filePath(QStringLiteral("received-b")));
    std::fflush(stdout);

    // The disk's time for an fsync drifts by several times within seconds on a shared machine,
    // so the references before and after (b) may not see the disk (b) saw. Here each file is
    // committed directly just before the receiver gets it, and both times are summed.
    double alternateSeconds = 0.0;
    const ReceiveRun alternated = receiver.receive(pattern, small, [&](std::size_t i) {
        const Clock::time_point start = Clock::now();
        commitDirectly(pattern, folder, small[i], referenceName(QStringLiteral("alternate"), i),
                       true);
        alternateSeconds += secondsSince(start);
    });
    double receivedSeconds = 0.0;
    for (const double seconds : alternated.sent.fileSeconds)
        receivedSeconds += seconds;
    const double alternateRatio = alternated.sent.ok ? alternateSeconds / receivedSeconds : 0.0;
    std::printf("(c) the same %d files in a second session, each committed directly the "
                "crash-safe way (on the sender's thread) just before it is sent\n",
                smallCount);
    std::printf("  received, header sent to verdict read, summed: %.2f s = %.0f files/s\n",
                receivedSeconds, smallCount / receivedSeconds);
    std::printf("  committed directly, summed: %.2f s = %.0f files/s\n", alternateSeconds,
                smallCount / alternateSeconds);
    std::printf("  ratio against committing them directly the crash-safe way = %.2f (goal >= "
                "0.8): %s\n",
                alternateRatio, verdict(alternateRatio, 0.8));
    std::printf("  per file, received: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                percentile(alternated.sent.fileSeconds, 0.5) * 1e3,
                percentile(alternated.sent.fileSeconds, 0.99) * 1e3,
                percentile(alternated.sent.fileSeconds, 1.0) * 1e3);
    const QStringList alternateProblems = verifyReceived(alternated, folder, small);
    printProblems("c", alternateProblems, kVerified);

    std::printf(
        "\nsummary: (a) %.1f MB/s, %.2f of the durable write rate, %s; %.2f of min(SHA-256, "
        "durable write), %s; (b) %.0f files/s, %.2f of the crash-safe direct commit, %s; "
        "%.2f of direct create + write + fsync, %s; (c) %.2f of the crash-safe direct "
        "commit, alternating, %s\n",
        largeRate / kMB, diskRatio, verdict(diskRatio, 0.9), largeRatio, verdict(largeRatio, 0.8),
        smallRate, safeRatio, verdict(safeRatio, 0.8), smallRatio, verdict(smallRatio, 0.5),
        alternateRatio, verdict(alternateRatio, 0.8));
    std::fflush(stdout);
    const bool manyOk =
        cases.senders == 0 || runManySenders(receiver, pattern, cases.senders,
                                             options.quick ? 64 * kMiB : 512 * kMiB, folder);
    printLoad("at the end");
    std::fflush(stdout);
    return largeProblems.isEmpty() && smallProblems.isEmpty() && alternateProblems.isEmpty() &&
                   manyOk
               ? 0
               : 1;
}

} // namespace

int main(int argc, char **argv) {
    Cases cases;
    if (!takeCases(argc, argv, cases)) {
        std::fprintf(stderr, "usage: %s [--quick] [--small-files COUNT:BYTES] [--senders N]\n%s",
                     argv[0], kCasesUsage);
        return 2;
    }
    return bench::benchMain(
        argc, argv, "receive-throughput", "64 MiB and 100 files instead of 1 GiB and 1,000 files",
        [&cases](const bench::Options &options, const QString &home, const QString &folder) {
            return runBenchmark(options, cases, home, folder);
        });
}
