// SPDX-License-Identifier: GPL-3.0-or-later
// Clocks, CPU time, memory and the machine's load, for the figures the benchmarks print.

#pragma once

#include <QtGlobal>
#include <chrono>
#include <sys/resource.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;
constexpr double kMB = 1e6;

double secondsSince(Clock::time_point start);
double threadCpuSeconds();
double cpuSecondsOf(const rusage &usage);
// User and system time of this process (RUSAGE_SELF) or of its children that have ended
// (RUSAGE_CHILDREN).
double rusageCpuSeconds(int who);
double peakRssMiB();
// CPU seconds per GiB of bytes handled.
double perGiB(double cpuSeconds, qint64 bytes);
// The threads of this process as the system lists them.
int threadCount();
// Other work on the machine takes cores from what is measured and from the references alike:
// the load (as /proc/loadavg gives it) and the cores this process may run on.
void printLoad(const char *when);
double percentile(std::vector<double> values, double fraction);

} // namespace bench
