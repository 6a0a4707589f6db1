// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the receiving side over loopback, against references measured in the same run:
// one large file against this machine's durable write rate (the fastest of a buffered write with
// one fsync, an O_DIRECT write and a buffered write handed to the disk in steps) and against
// min(SHA-256 rate, durable write rate); many small files against committing them directly the
// crash-safe way (temporary file, fsync, rename, folder fsync), bracketing the session and file by
// file in a second one, and against direct create+write+fsync. Exits non-zero only when a file
// arrives wrong or a transfer fails.

#include "bench_receiver.h"
#include "bench_run.h"
#include "measuring.h"
#include "pattern.h"
#include "references.h"
#include "rounds.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;

constexpr const char *kVerified = "every file byte-identical (SHA-256 of the stored file)";

// The goal itself counts as met. The comparison uses the full value while the callers print two
// decimals, so 0.896 against 0.9 prints as 0.90 and still reads "goal missed". The result is only
// text and does not reach the exit status.
const char *verdict(double ratio, double goal) {
    return ratio >= goal ? "goal met" : "goal missed";
}

void printRun(const ReceiveRun &run) {
    std::printf("  receiver thread CPU %.2f s, sender thread CPU %.2f s; %lld progress reports\n",
                run.receiverCpuSeconds, run.sent.cpuSeconds,
                static_cast<long long>(run.observed.progressReports));
}

// What every section of a round works on.
struct Context {
    // The three references point at locals of runBenchmark, which therefore have to outlive the
    // context. They also let a section that takes the context as const run sessions and record
    // figures.
    const Pattern &pattern;
    BenchReceiver &receiver;
    RoundFigures &figures;
    QString home;
    QString folder;
    // The same number as the size of the single entry in large. The rates divide by this one, so
    // the two have to stay equal.
    qint64 largeSize = 0;
    std::vector<BenchFile> large;
    std::vector<BenchFile> small;
    // Tags this round's reference files and folders of received files.
    QString round;

    // In round "r1" the name "before" becomes "r1-before". Reference files with different names in
    // one section, and those of different rounds, thus get different tags.
    [[nodiscard]] QString tagged(const char *name) const {
        return round + u'-' + QLatin1StringView(name);
    }
    // For section "a" of round "r1" this is received-r1-a below home. clearEarlierRound finds
    // these folders by the prefix "received-", so a change of the prefix has to be made in both
    // places.
    [[nodiscard]] QString aside(const char *section) const {
        return QDir(home).filePath(QStringLiteral("received-") + tagged(section));
    }
};

// Section (a): the references are measured, the file is received, then the references are measured
// again. Returns the problems found, and an empty list means the file arrived right.
QStringList largeFile(const Context &run) {
    const Pattern &pattern = run.pattern;
    const qint64 largeSize = run.largeSize;
    const ShaRate shaBefore = shaRate(pattern, largeSize);
    // Written into the download folder itself, so that the reference and the received file meet
    // the same file system.
    const DurableWrite durableBefore =
        durableWrite(pattern, run.folder, largeSize, run.tagged("before"));
    std::printf("references for (a), %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  SHA-256, one core, 1 MiB chunks from memory:  %.1f MB/s\n",
                shaBefore.bytesPerSecond / kMB);
    printDurableWrite(durableBefore);
    std::fflush(stdout);

    // Read directly around the session, so that memory taken by the references on either side of
    // it is not counted as growth during the receive.
    const double rssBefore = peakRssMiB();
    const ReceiveRun largeRun = run.receiver.receive(pattern, run.large);
    const double rssAfter = peakRssMiB();
    // Measured again so a change in the machine's speed during the run shows up, and the
    // ratio uses the mean of both.
    const ShaRate shaAfter = shaRate(pattern, largeSize);
    const double sha = (shaBefore.bytesPerSecond + shaAfter.bytesPerSecond) / 2;
    const double hashCpu = (shaBefore.cpuSecondsPerGiB() + shaAfter.cpuSecondsPerGiB()) / 2;
    const DurableWrite durableAfter =
        durableWrite(pattern, run.folder, largeSize, run.tagged("after"));
    // The two measurements are averaged first and the fastest way of writing is picked from the
    // means. One lucky reading of an otherwise slower way counts only by half.
    const double disk = durableBefore.meanWith(durableAfter).best();
    // A failed session counts as rate 0, which makes both ratios 0 and their verdicts "goal
    // missed".
    const double largeRate =
        largeRun.sent.ok ? static_cast<double>(largeSize) / largeRun.sent.seconds : 0.0;
    // The receiver has to hash and to store, so the slower of the two is the bound. With SHA-256
    // at 500 MB/s, the disk at 800 and the file received at 450, this ratio is 0.90 and the one
    // against the disk alone 0.56. It can never be the smaller of the two.
    const double largeRatio = largeRate / std::min(sha, disk);
    const double diskRatio = largeRate / disk;
    // Taken from the CPU time of all the receiver's threads, whereas printRun shows the receiver
    // thread alone, so the two figures need not agree.
    const double receiverCpu = perGiB(largeRun.receiverProcessCpuSeconds, largeSize);
    std::printf("(a) one file of %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  received in %.2f s: %.1f MB/s\n", largeRun.sent.seconds, largeRate / kMB);
    std::printf("  last byte sent after %.2f s; verdict (file durable and named) %.2f s later\n",
                largeRun.sent.streamSeconds, largeRun.sent.seconds - largeRun.sent.streamSeconds);
    std::printf("  references measured again; the ratios use the means:\n");
    std::printf("  SHA-256: %.1f MB/s, mean %.1f MB/s\n", shaAfter.bytesPerSecond / kMB, sha / kMB);
    printDurableWrite(durableAfter);
    std::printf("  ratio against the durable write rate (the fastest mean, %.1f MB/s) = %.2f (goal "
                ">= 0.9): %s\n",
                disk / kMB, diskRatio, verdict(diskRatio, 0.9));
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.9): %s\n",
                largeRatio, verdict(largeRatio, 0.9));
    std::printf("  receiver CPU (all its threads) %.2f s per GiB = %.2f of hashing a GiB on one "
                "core (%.2f s)\n",
                receiverCpu, receiverCpu / hashCpu, hashCpu);
    printRun(largeRun);
    std::printf("  peak RSS before %.1f MiB, after %.1f MiB (+%.1f MiB)\n", rssBefore, rssAfter,
                rssAfter - rssBefore);
    // The files are checked where the receiver stored them, so this has to come before moveAside.
    // It also comes after the last timing and memory reading, which keeps the cost of checking out
    // of the figures.
    const QStringList largeProblems = verifyReceived(largeRun, run.folder, run.large);
    moveAside(run.folder, run.large, run.aside("a"));
    printProblems("a", largeProblems, kVerified);
    std::fflush(stdout);
    // Only a run without problems enters the figures kept over the rounds, so a failed or damaged
    // transfer cannot shift them.
    if (largeProblems.isEmpty()) {
        run.figures.record("(a) MB/s", largeRate / kMB);
        run.figures.record("(a) / durable write", diskRatio);
        run.figures.record("(a) / min(SHA-256, durable write)", largeRatio);
        run.figures.record("(a) receiver CPU per GiB / hashing's", receiverCpu / hashCpu);
    }
    return largeProblems;
}

// Section (b): all small files in one session. The crash-safe reference is measured before and
// after it, the plain create, write and fsync only before. The list must not be empty, which
// runBenchmark sees to.
QStringList smallFiles(const Context &run) {
    const Pattern &pattern = run.pattern;
    const std::vector<BenchFile> &small = run.small;
    const auto smallCount = static_cast<int>(small.size());
    const FilesRate direct =
        directFilesRate(pattern, run.folder, small, false, run.tagged("direct"));
    const FilesRate safeBefore =
        directFilesRate(pattern, run.folder, small, true, run.tagged("safe-before"));
    std::printf("references for (b), %d files of %lld bytes written directly into the folder\n",
                smallCount, static_cast<long long>(small.front().size));
    std::printf("  create + write + fsync + close per file: %.0f files/s (CPU %.2f ms per file)\n",
                direct.perSecond, direct.cpuSecondsPerFile * 1e3);
    std::printf("  crash-safe (temporary file + write + fsync + rename + folder fsync): %.0f "
                "files/s (CPU %.2f ms per file)\n",
                safeBefore.perSecond, safeBefore.cpuSecondsPerFile * 1e3);
    std::fflush(stdout);

    const ReceiveRun smallRun = run.receiver.receive(pattern, small);
    // Measured again, as the SHA-256 rate is: the ratio uses the mean of both.
    const FilesRate safeAfter =
        directFilesRate(pattern, run.folder, small, true, run.tagged("safe-after"));
    const double safeRate = (safeBefore.perSecond + safeAfter.perSecond) / 2;
    const double smallRate =
        smallRun.sent.ok ? static_cast<double>(smallCount) / smallRun.sent.seconds : 0.0;
    // The two goals differ because the plain reference does less work per file than the crash-safe
    // one. With 2000 files/s direct, a crash-safe mean of 900 and 1000 received, the ratios are
    // 0.50 and 1.11, and both goals are met.
    const double smallRatio = smallRate / direct.perSecond;
    const double safeRatio = smallRate / safeRate;
    std::printf("(b) %d files of %lld bytes in one session\n", smallCount,
                static_cast<long long>(small.front().size));
    std::printf("  received in %.2f s: %.0f files/s\n", smallRun.sent.seconds, smallRate);
    std::printf("  crash-safe reference measured again: %.0f files/s; the ratio uses the mean, "
                "%.0f files/s\n",
                safeAfter.perSecond, safeRate);
    std::printf("  ratio against committing them directly the crash-safe way = %.2f (goal >= "
                "1.0): %s\n",
                safeRatio, verdict(safeRatio, 1.0));
    std::printf("  ratio against direct create + write + fsync = %.2f (goal >= 0.5): %s\n",
                smallRatio, verdict(smallRatio, 0.5));
    // The median, p99 and maximum are the percentiles 0.5, 0.99 and 1.0 of the same list of times,
    // and the factor 1e3 turns seconds into milliseconds.
    std::printf("  per file, header sent to verdict read: median %.2f ms, p99 %.2f ms, max "
                "%.2f ms; receiver CPU %.2f ms per file\n",
                percentile(smallRun.sent.fileSeconds, 0.5) * 1e3,
                percentile(smallRun.sent.fileSeconds, 0.99) * 1e3,
                percentile(smallRun.sent.fileSeconds, 1.0) * 1e3,
                smallRun.receiverCpuSeconds / smallCount * 1e3);
    printRun(smallRun);
    const QStringList smallProblems = verifyReceived(smallRun, run.folder, small);
    printProblems("b", smallProblems, kVerified);
    moveAside(run.folder, small, run.aside("b"));
    std::fflush(stdout);
    if (smallProblems.isEmpty()) {
        run.figures.record("(b) files/s", smallRate);
        run.figures.record("(b) / crash-safe direct commit", safeRatio);
        run.figures.record("(b) / direct create + write + fsync", smallRatio);
    }
    return smallProblems;
}

// Section (c): sends the same files as (b) under the same names, with a direct commit slipped in
// before each one.
QStringList alternating(const Context &run) {
    const Pattern &pattern = run.pattern;
    const std::vector<BenchFile> &small = run.small;
    const auto smallCount = static_cast<int>(small.size());
    // The disk's time for an fsync drifts by several times within seconds on a shared machine,
    // so the references before and after (b) may not see the disk (b) saw. Here each file is
    // committed directly just before the receiver gets it, and both times are summed.
    double alternateSeconds = 0.0;
    const ReceiveRun alternated = run.receiver.receive(pattern, small, [&](std::size_t i) {
        const Clock::time_point start = Clock::now();
        // The reference name keeps this copy apart from the received file, which lands in the same
        // folder under the name in small[i].
        commitDirectly(pattern, run.folder, small[i], referenceName(run.tagged("alternate"), i),
                       true);
        alternateSeconds += secondsSince(start);
    });
    // The length of the whole session would include the direct commits made between the files, so
    // the times of the single files are added up instead.
    double receivedSeconds = 0.0;
    for (const double seconds : alternated.sent.fileSeconds)
        receivedSeconds += seconds;
    // Times are divided here, not rates, so the direct one is on top: 3.0 s committed directly
    // against 2.5 s received gives 1.20, above 1 when the receiver is faster. A failed session
    // gives 0 without dividing by a sum that may be incomplete.
    const double alternateRatio = alternated.sent.ok ? alternateSeconds / receivedSeconds : 0.0;
    std::printf("(c) the same %d files in a second session, each committed directly the "
                "crash-safe way (on the sender's thread) just before it is sent\n",
                smallCount);
    std::printf("  received, header sent to verdict read, summed: %.2f s = %.0f files/s\n",
                receivedSeconds, smallCount / receivedSeconds);
    std::printf("  committed directly, summed: %.2f s = %.0f files/s\n", alternateSeconds,
                smallCount / alternateSeconds);
    std::printf("  ratio against committing them directly the crash-safe way = %.2f (goal >= "
                "1.0): %s\n",
                alternateRatio, verdict(alternateRatio, 1.0));
    std::printf("  per file, received: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                percentile(alternated.sent.fileSeconds, 0.5) * 1e3,
                percentile(alternated.sent.fileSeconds, 0.99) * 1e3,
                percentile(alternated.sent.fileSeconds, 1.0) * 1e3);
    const QStringList alternateProblems = verifyReceived(alternated, run.folder, small);
    printProblems("c", alternateProblems, kVerified);
    moveAside(run.folder, small, run.aside("c"));
    std::fflush(stdout);
    if (alternateProblems.isEmpty())
        run.figures.record("(c) / crash-safe direct commit, alternating", alternateRatio);
    return alternateProblems;
}

// What an earlier round left: its reference files and the files it received. Each round
// starts without them (and settle() then waits for the disk to take the deletes).
void clearEarlierRound(const QString &home, const QString &folder) {
    // Only reference files are deleted from the download folder. The received ones have been moved
    // out by the sections and go with their received-* folders below.
    QDir downloads(folder);
    for (const QString &name : downloads.entryList({kReferencePrefix + u'*'}, QDir::Files))
        downloads.remove(name);
    QDir homeDir(home);
    for (const QString &name :
         homeDir.entryList({QStringLiteral("received-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(homeDir.filePath(name)).removeRecursively();
}

// Returns 1 when the receiver does not start or any section of any round reported a problem. A
// missed goal leaves the result at 0.
int runBenchmark(const Options &options, const QString &home, const QString &folder) {
    const qint64 largeSize = options.quick ? 64 * kMiB : 1024 * kMiB;
    // A count given by the user wins over --quick: 250 files with --quick stay 250, and --quick
    // alone gives 100. Zero or less falls back to the default, so there is at least one file.
    const int smallCount = options.files > 0 ? options.files : options.quick ? 100 : 1000;
    const qint64 smallSize = options.fileBytes > 0 ? options.fileBytes : 4 * 1024;

    const Pattern pattern;
    std::vector<BenchFile> small;
    // Index 7 gives small-00007.bin. The last value runs from 1 upwards and the large file has 0,
    // so no two files of a round share it.
    for (int i = 0; i < smallCount; ++i)
        small.push_back(
            {QStringLiteral("small-%1.bin").arg(i, 5, 10, QLatin1Char('0')), smallSize, i + 1});

    BenchReceiver receiver;
    if (!receiver.start())
        return 1;

    std::printf("Receive throughput over 127.0.0.1:%u%s, %d round(s) (MB = 10^6 bytes)\n",
                receiver.port(), options.quick ? ", quick" : "", options.rounds);
    std::printf("download folder: %s\n", qPrintable(folder));
    printLoad("at the start");
    std::fflush(stdout);

    RoundFigures figures;
    // The values follow the order of the fields in Context. The round tag stays empty until a
    // round sets it, so tagged and aside are of use only inside a round.
    Context context{pattern,
                    receiver,
                    figures,
                    home,
                    folder,
                    largeSize,
                    {{QStringLiteral("large.bin"), largeSize, 0}},
                    small,
                    QString()};
    QStringList problems;
    using Section = QStringList (*)(const Context &);
    forEachRound(options, figures, [&](int round) {
        clearEarlierRound(home, folder);
        context.round = QStringLiteral("r%1").arg(round + 1);
        // The order of the sections changes with the round, so each has to work in any position:
        // it measures its own references and moves its received files away before the next one
        // starts.
        for (const Section section :
             inRoundOrder<Section>({largeFile, smallFiles, alternating}, round)) {
            settle(options);
            // Problems add up and do not stop the run, so the remaining sections and rounds still
            // print their figures.
            problems += section(context);
        }
    });
    printLoad("at the end");
    std::fflush(stdout);
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    // The text on the quick run repeats the defaults chosen in runBenchmark and has to change with
    // them. No size option is accepted here, so only --quick alters the large file.
    return bench::benchMain(
        argc, argv, "receive-throughput",
        "64 MiB and 100 files in one round instead of 1 GiB and 1,000 files in three",
        bench::kTakesRounds | bench::kTakesFiles,
        [](const bench::Options &options, const QString &home, const QString &folder) {
            return runBenchmark(options, home, folder);
        });
}
