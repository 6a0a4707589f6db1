// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

namespace kestrova {

// Paces progress reports to one per 150 ms and keeps the smoothed speed they carry. The
// window, the time of the last report and the speed run on across the files of a transfer.
class ProgressPacer {
public:
    void start() { m_stopwatch.start(); }
    [[nodiscard]] qint64 elapsedMs() const { return m_stopwatch.elapsed(); }

    void addBytes(qint64 count) { m_windowBytes += count; }
    // True when a report is due (150 ms since the last one, or forced); then the speed takes
    // in the bytes since the last report and a new window begins.
    bool takeReport(bool force = false);
    [[nodiscard]] double bytesPerSecond() const { return m_smoothedSpeed; }

private:
    QElapsedTimer m_stopwatch;
    qint64 m_windowBytes = 0;
    qint64 m_lastReportMs = 0;
    double m_smoothedSpeed = 0.0;
};

} // namespace kestrova
