// SPDX-License-Identifier: GPL-3.0-or-later
// How late the event loop runs a 5 ms timer while our server receives on that loop, as the
// window's loop would: one 2 GiB file, 2,000 files of 4 KiB, and a 256 MiB file into a folder
// whose writes are slowed to 20 MB/s; against the same timer on the same loop with no transfer,
// before and after them in the same run. The sender runs on a thread of its own. Exits non-zero
// only when a file arrives wrong or a transfer fails; never on timing.

#include "bench_receiver.h"
#include "bench_run.h"
#include "measuring.h"
#include "pattern.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace bench;

constexpr std::chrono::milliseconds kTick{5};
constexpr double kGoalSeconds = 0.050;
constexpr double kSlowDiskBytesPerSecond = 20e6;

struct Lateness {
    double p50 = 0.0;
    double p99 = 0.0;
    double max = 0.0;
    // When the largest lateness ended, from the start of the measurement.
    double maxAt = 0.0;
    // How long the loop's thread ran on a CPU over that wait: near the lateness when our own
    // work held the loop, near nothing when the thread waited for a core or in a system call.
    double maxOnCpu = 0.0;
    double seconds = 0.0;
    std::size_t samples = 0;
};

// A 5 ms timer started again at each timeout: each sample is how much later than due one wait
// ended, that is how long the loop was busy elsewhere (or off the CPU) when the timer was due.
class LatencyProbe {
public:
    LatencyProbe() {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTick);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const Clock::time_point now = Clock::now();
            m_samples.push_back({std::chrono::duration<double>(now - m_start).count(),
                                 std::chrono::duration<double>(now - m_armed - kTick).count(),
                                 threadCpuSeconds() - m_armedCpu});
            arm();
        });
    }

    void start() {
        m_samples.clear();
        m_start = Clock::now();
        arm();
    }

    Lateness stop() {
        m_timer.stop();
        Lateness result;
        result.seconds = secondsSince(m_start);
        result.samples = m_samples.size();
        std::vector<double> lateness;
        for (const Sample &sample : m_samples) {
            lateness.push_back(sample.lateness);
            if (sample.lateness >= result.max) {
                result.max = sample.lateness;
                result.maxAt = sample.at;
                result.maxOnCpu = sample.onCpu;
            }
        }
        result.p50 = percentile(lateness, 0.5);
        result.p99 = percentile(lateness, 0.99);
        return result;
    }

private:
    struct Sample {
        double at;
        double lateness;
        double onCpu;
    };

    void arm() {
        m_armed = Clock::now();
        m_armedCpu = threadCpuSeconds();
        m_timer.start();
    }

    QTimer m_timer;
    Clock::time_point m_start;
    Clock::time_point m_armed;
    double m_armedCpu = 0.0;
    std::vector<Sample> m_samples;
};

void printLateness(const char *label, const Lateness &lateness) {
    std::printf("  %s: p50 %.2f ms, p99 %.2f ms, max %.2f ms (ending %.2f s into %.2f s; the "
                "loop's thread ran %.2f ms of that wait), %zu timeouts\n",
                label, lateness.p50 * 1e3, lateness.p99 * 1e3, lateness.max * 1e3, lateness.maxAt,
                lateness.seconds, lateness.maxOnCpu * 1e3, lateness.samples);
}

Lateness measureIdle(LatencyProbe &probe, double seconds) {
    QEventLoop loop;
    probe.start();
    QTimer::singleShot(static_cast<int>(seconds * 1e3), &loop, &QEventLoop::quit);
    loop.exec();
    return probe.stop();
}

const char *verdict(const Lateness &lateness) {
    return lateness.max < kGoalSeconds ? "goal met" : "goal missed";
}

struct Case {
    const char *label;
    std::vector<BenchFile> files;
};

struct CaseResult {
    Lateness lateness;
    bool verified = false;
};

// Receives the case's files with the probe running, checks them and moves them out of the
// download folder, so the next case finds the same folder.
CaseResult runCase(BenchReceiver &receiver, LatencyProbe &probe, const Pattern &pattern,
                   const Case &transfer, const QString &folder, const QString &aside) {
    probe.start();
    const ReceiveRun run = receiver.receive(pattern, transfer.files);
    const Lateness lateness = probe.stop();
    qint64 bytes = 0;
    for (const BenchFile &file : transfer.files)
        bytes += file.size;
    std::printf("%s\n", transfer.label);
    std::printf("  received in %.2f s: %.1f MB/s", run.sent.seconds,
                static_cast<double>(bytes) / run.sent.seconds / kMB);
    if (transfer.files.size() > 1)
        std::printf(", %.0f files/s",
                    static_cast<double>(transfer.files.size()) / run.sent.seconds);
    std::printf("; event loop thread CPU %.2f s, sender thread CPU %.2f s\n",
                run.receiverCpuSeconds, run.sent.cpuSeconds);
    printLateness("timer lateness", lateness);
    std::printf("  goal max < %.0f ms: %s\n", kGoalSeconds * 1e3, verdict(lateness));
    const QStringList problems = verifyReceived(run, folder, transfer.files);
    printProblems(transfer.label, problems, "every file byte-identical (SHA-256)");
    std::fflush(stdout);

    moveAside(folder, transfer.files, aside);
    return {lateness, problems.isEmpty()};
}

int runBenchmark(const Options &options, const QString &home, const QString &folder) {
    const qint64 largeSize = options.quick ? 64 * kMiB : 2048 * kMiB;
    const int smallCount = options.quick ? 100 : 2000;
    constexpr qint64 kSmallSize = 4 * 1024;
    const qint64 slowSize = options.quick ? 8 * kMiB : 256 * kMiB;
    const double idleSeconds = options.quick ? 0.5 : 5.0;

    std::vector<Case> cases{
        {"(a) one file of 2 GiB", {{QStringLiteral("large.bin"), largeSize, 0}}},
        {"(b) 2,000 files of 4 KiB", {}},
        {"(c) one file of 256 MiB into a disk slowed to 20 MB/s",
         {{QStringLiteral("slow.bin"), slowSize, 1}}},
    };
    if (options.quick) {
        cases[0].label = "(a) one file of 64 MiB";
        cases[1].label = "(b) 100 files of 4 KiB";
        cases[2].label = "(c) one file of 8 MiB into a disk slowed to 20 MB/s";
    }
    for (int i = 0; i < smallCount; ++i)
        cases[1].files.push_back(
            {QStringLiteral("small-%1.bin").arg(i, 4, 10, QLatin1Char('0')), kSmallSize, i + 2});

    BenchReceiver receiver;
    if (!receiver.start())
        return 1;
    std::printf("Event loop latency while receiving over 127.0.0.1:%u%s: a %lld ms timer's "
                "lateness on the loop our server runs on (MB = 10^6 bytes)\n",
                receiver.port(), options.quick ? ", quick (timing not judged)" : "",
                static_cast<long long>(kTick.count()));
    std::printf("download folder: %s\n", qPrintable(folder));
    printLoad("at the start");
    std::printf("\n");
    std::fflush(stdout);

    const Pattern pattern;
    LatencyProbe probe;
    std::printf("no transfer\n");
    const Lateness idleBefore = measureIdle(probe, idleSeconds);
    printLateness("timer lateness before the transfers", idleBefore);
    std::fflush(stdout);

    std::vector<CaseResult> results;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i == 2)
            // A disk that takes 20 MB/s: each write first sleeps as long as it would take there.
            receiver.server().setWriteThrottle([](kestrova::DiskStep, qint64 bytes) {
                std::this_thread::sleep_for(std::chrono::duration<double>(
                    static_cast<double>(bytes) / kSlowDiskBytesPerSecond));
            });
        results.push_back(runCase(receiver, probe, pattern, cases[i], folder,
                                  QDir(home).filePath(QStringLiteral("received-%1").arg(i))));
    }

    std::printf("no transfer\n");
    const Lateness idleAfter = measureIdle(probe, idleSeconds);
    printLateness("timer lateness after the transfers", idleAfter);

    std::printf("\nsummary: max lateness (goal < %.0f ms): no transfer %.2f / %.2f ms (before / "
                "after)",
                kGoalSeconds * 1e3, idleBefore.max * 1e3, idleAfter.max * 1e3);
    bool verified = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::printf("; %.3s %.2f ms (p99 %.2f ms), %s", cases[i].label,
                    results[i].lateness.max * 1e3, results[i].lateness.p99 * 1e3,
                    verdict(results[i].lateness));
        verified = verified && results[i].verified;
    }
    std::printf("\n");
    printLoad("at the end");
    std::fflush(stdout);
    return verified ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return bench::benchMain(
        argc, argv, "window-latency",
        "64 MiB, 100 files and 8 MiB slowed instead of 2 GiB, 2,000 files and 256 MiB slowed",
        [](const bench::Options &options, const QString &home, const QString &folder) {
            return runBenchmark(options, home, folder);
        });
}
