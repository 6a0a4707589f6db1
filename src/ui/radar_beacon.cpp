#include "radar_beacon.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {

namespace {

constexpr double kInnerRadius = 55;
constexpr double kOuterShare = 0.44;
constexpr double kPeakOpacity = 0.28;
constexpr double kStrokeWidth = 1.6;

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
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RadarBeacon::setAnimationValue(qreal value) {
    // Not a number compares unequal to everything, itself included, so it always repaints.
    if (value == m_animationValue)
        return;
    m_animationValue = value;
    emit animationValueChanged();
    update();
}

void RadarBeacon::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

void RadarBeacon::paint(QPainter *painter) {
    const QSizeF area = size();
    const QPointF centre(area.width() / 2, area.height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    for (const RadarRing &ring : radarRings(m_animationValue, area)) {
        QColor tone = m_color;
        tone.setAlpha(ring.alpha);
        painter->setPen(QPen(tone, kStrokeWidth));
        painter->drawEllipse(centre, ring.radius, ring.radius);
    }
}

} // namespace kestrova
