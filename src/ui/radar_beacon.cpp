// SPDX-License-Identifier: GPL-3.0-or-later
#include "radar_beacon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {

namespace {

constexpr double kInnerRadius = 55;
constexpr double kOuterShare = 0.44;
constexpr double kPeakOpacity = 0.28;

} // namespace

std::array<RadarRing, 3> radarRings(double value, QSizeF size) {
    // Not a number would make every radius and alpha undefined: such a frame draws as the start.
    if (!std::isfinite(value))
        value = 0;
    const double outer = kOuterShare * std::min(size.width(), size.height());
    std::array<RadarRing, 3> rings;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const double shifted = value + static_cast<double>(k) / 3.0;
        double t = shifted - std::floor(shifted);
        if (t >= 1) // the subtraction rounds up for a shift just below a whole number
            t = 0;
        const double opacity = std::clamp(std::sin(std::numbers::pi * t) * kPeakOpacity, 0.0, 1.0);
        rings[k] = {kInnerRadius + (outer - kInnerRadius) * t,
                    static_cast<int>(std::lround(255 * opacity))};
    }
    return rings;
}

RadarBeacon::RadarBeacon(QQuickItem *parent)
    : QQuickItem(parent) {
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, &RadarBeacon::step);
}

void RadarBeacon::setAnimationValue(qreal value) {
    // Not a number compares unequal to everything, itself included, so it always moves on.
    if (value == m_animationValue)
        return;
    m_animationValue = value;
    emit animationValueChanged();
    emit ringsChanged();
}

void RadarBeacon::setRunning(bool running) {
    if (running == isRunning())
        return;
    if (running) {
        // Resumes where it stopped; the time since is measured, so late steps don't slow it.
        m_valueAtStart = std::isfinite(m_animationValue) ? m_animationValue : 0;
        m_clock.start();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    emit runningChanged();
}

void RadarBeacon::step() {
    const double cycles = m_valueAtStart + double(m_clock.elapsed()) / kPeriodMs;
    setAnimationValue(cycles - std::floor(cycles));
}

QVariantList RadarBeacon::rings() const {
    QVariantList list;
    for (const RadarRing &ring : radarRings(m_animationValue, size()))
        list.append(QVariantMap{{QStringLiteral("radius"), ring.radius},
                                {QStringLiteral("alpha"), ring.alpha}});
    return list;
}

void RadarBeacon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit ringsChanged();
}

} // namespace kestrova
