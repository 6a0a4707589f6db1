// SPDX-License-Identifier: GPL-3.0-or-later
// Many senders into one receiver at once, against one sender alone, over loopback: 8 senders
// of one file of 512 MiB each (on threads of their own, cheap senders of our protocol) into our
// receive server, against one such sender, in rounds whose order rotates. Printed: the rates
// (all bytes over the time to the last outcome), their ratio, the receiver's CPU per GiB, and
// how many threads the receiver ran during each (this process's threads less the senders').
// Exits non-zero only when a session fails or a file arrives wrong; never on speed.
//   many_senders [--quick] [--rounds N] [--senders N] [--size MiB]   (through scripts/netns.sh)

#include "bench_receiver.h"
#include "bench_run.h"
#include "measuring.h"
#include "pattern.h"
#include "references.h"
#include "rounds.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using namespace bench;

struct Case {
    const char *name;
    int senders;
    // Where its rate goes among the round's rates.
    std::size_t slot;
};

struct CaseRun {
    double rate = 0.0;
    double receiverCpuPerGiB = 0.0;
    int threadsBefore = 0;
    int peakThreads = 0;
    QStringList problems;
};

CaseRun receiveAtOnce(BenchReceiver &receiver, const Pattern &pattern, const QString &folder,
                      int senders, qint64 size) {
    std::vector<std::vector<BenchFile>> sessions;
    for (int i = 0; i < senders; ++i)
        sessions.push_back(
            {{QStringLiteral("sender-%1.bin").arg(i + 1), size, static_cast<qint64>(i + 1)}});
    CaseRun run;
    run.threadsBefore = threadCount();
    const ManyRun many = receiver.receiveAtOnce(pattern, sessions, [&] {
        // The senders' threads are alive until the receiver has its last outcome.
        run.peakThreads = std::max(run.peakThreads, threadCount() - senders);
    });
    const qint64 bytes = size * senders;
    run.problems = verifyReceived(many, folder, sessions);
    run.rate = run.problems.isEmpty() ? static_cast<double>(bytes) / many.seconds : 0.0;
    run.receiverCpuPerGiB = perGiB(many.receiverProcessCpuSeconds, bytes);
    QDir dir(folder);
    for (const std::vector<BenchFile> &files : sessions)
        dir.remove(files.front().name);
    return run;
}

int runBenchmark(const Options &options, const QString &folder) {
    const int senders = options.senders > 0 ? options.senders : 8;
    const qint64 size = options.size > 0 ? options.size : options.quick ? 16 * kMiB : 512 * kMiB;
    const Pattern pattern;
    BenchReceiver receiver;
    if (!receiver.start())
        return 1;
    std::printf("Many senders into one receiver over 127.0.0.1:%u: %d senders of %lld MiB "
                "against one, %d round(s)%s (MB = 10^6 bytes)\n",
                receiver.port(), senders, static_cast<long long>(size / kMiB), options.rounds,
                options.quick ? ", quick" : "");
    std::printf("download folder: %s\n", qPrintable(folder));
    printLoad("at the start");
    std::fflush(stdout);

    RoundFigures figures;
    QStringList problems;
    const Case alone{"sender alone", 1, 0};
    const Case many{"senders at once", senders, 1};
    forEachRound(options, figures, [&](int round) {
        settle(options);
        const double hashCpu = shaRate(pattern, size).cpuSecondsPerGiB();
        std::printf("  SHA-256 on one core: %.2f CPU s per GiB\n", hashCpu);
        std::array<double, 2> rates{};
        for (const Case &item : inRoundOrder<Case>({alone, many}, round)) {
            settle(options);
            const CaseRun run = receiveAtOnce(receiver, pattern, folder, item.senders, size);
            std::printf("  %d %s: %.1f MB/s; receiver CPU %.2f s per GiB (%.2f of hashing); "
                        "receiver threads %d before, at most %d during\n",
                        item.senders, item.name, run.rate / kMB, run.receiverCpuPerGiB,
                        run.receiverCpuPerGiB / hashCpu, run.threadsBefore, run.peakThreads);
            printProblems(item.name, run.problems, "every file byte-identical to what was sent");
            problems += run.problems;
            if (!run.problems.isEmpty())
                continue;
            const std::string name = std::to_string(item.senders) + ' ' + item.name;
            figures.record(name + ", MB/s", run.rate / kMB);
            figures.record(name + ", receiver CPU per GiB / hashing's",
                           run.receiverCpuPerGiB / hashCpu);
            figures.record(name + ", receiver threads at most", run.peakThreads);
            rates[item.slot] = run.rate;
        }
        if (rates[0] > 0 && rates[1] > 0) {
            std::printf("  ratio %d at once / one alone = %.2f (goal >= 0.9)\n", senders,
                        rates[1] / rates[0]);
            figures.record("ratio at once / alone", rates[1] / rates[0]);
        }
        std::fflush(stdout);
    });
    printLoad("at the end");
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return bench::benchMain(argc, argv, "many-senders",
                            "16 MiB each in one round instead of 512 MiB in three",
                            bench::kTakesRounds | bench::kTakesSize | bench::kTakesSenders,
                            [](const bench::Options &options, const QString &,
                               const QString &folder) { return runBenchmark(options, folder); });
}
