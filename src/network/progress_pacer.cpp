// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_pacer.h"

namespace kestrova {

namespace {
constexpr qint64 kReportIntervalMs = 150;
}

bool ProgressPacer::takeReport(bool force) {
    const qint64 now = m_stopwatch.elapsed();
    if (now - m_lastReportMs < kReportIntervalMs && !force)
        return false;
    const double interval = static_cast<double>(now - m_lastReportMs) / 1000.0;
    // A forced report can fall in the same millisecond as the last, leaving no interval to divide
    // by.
    if (interval > 0) {
        const double momentary = static_cast<double>(m_windowBytes) / interval;
        // From zero the speed takes the momentary value; otherwise it moves 30% towards it: 100
        // and 200 give 130.
        m_smoothedSpeed =
            m_smoothedSpeed == 0.0 ? momentary : 0.7 * m_smoothedSpeed + 0.3 * momentary;
    }
    m_windowBytes = 0;
    m_lastReportMs = now;
    return true;
}

} // namespace kestrova
