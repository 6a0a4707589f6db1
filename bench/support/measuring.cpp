// SPDX-License-Identifier: GPL-3.0-or-later
#include "measuring.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sched.h>
#include <unistd.h>

namespace bench {

// Turns the system's clocks and counters into plain seconds, MiB and rates. Wall time comes from a
// steady clock, CPU time either from the calling thread's clock or from rusage, whose user and
// system parts are added up. Failed or empty readings mostly end as 0 or "unknown" rather than as
// an error, so a benchmark can go on without them.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the calling thread alone, so both readings of a difference must be taken on the same
// thread.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double cpuSecondsOf(const rusage &usage) {
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double rusageCpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return cpuSecondsOf(usage);
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    // macOS gives ru_maxrss in bytes, Linux in KiB: there 204,800 means 200 MiB.
    return static_cast<double>(usage.ru_maxrss) / kMiB;
#else
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

// Half a second for 512 MiB gives 1.0. No bytes give 0 instead of a division by zero.
double perGiB(double cpuSeconds, qint64 bytes) {
    return bytes > 0 ? cpuSeconds * static_cast<double>(kGiB) / static_cast<double>(bytes) : 0.0;
}

// Linux keeps one folder per thread here; where /proc is absent the list is empty and the count 0.
int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

void printLoad(const char *when) {
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    const QByteArray load =
        loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("unknown");
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
    std::printf("load %s: %s (1, 5, 15 min, running/threads, last pid); this process may run on "
                "%d of %ld cores\n",
                when, load.constData(), usable, sysconf(_SC_NPROCESSORS_ONLN));
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // The index is rounded down, without interpolation: for ten values and 0.95 it is 8.55, so 8,
    // the ninth smallest. fraction must lie between 0 and 1.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

} // namespace bench
