// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QSizeF>
#include <QTimer>
#include <QVariantList>
#include <QtQmlIntegration>
#include <array>

namespace kestrova {

struct RadarRing {
    double radius = 0;
    int alpha = 0; // 0..255
};

// The three rings of the radar at one point of its cycle (value 0..1), around the centre of an
// area of the given size. They lie a third of a cycle apart; each grows from radius 55 to
// 0.44 of the shorter side and is invisible at both ends of its path.
std::array<RadarRing, 3> radarRings(double value, QSizeF size);

// The clock of the radar behind the device's avatar on the receive page, and where its rings
// are now, for three outline items to follow. While running it moves on a dozen times a
// second rather than every frame: the rings drift slowly, and each step makes the window draw.
class RadarBeacon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal animationValue READ animationValue WRITE setAnimationValue NOTIFY
                   animationValueChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    // Each ring as {radius, alpha}, innermost phase first.
    Q_PROPERTY(QVariantList rings READ rings NOTIFY ringsChanged)

public:
    // One cycle of the rings, and the time between two steps while running.
    static constexpr int kPeriodMs = 2600;
    static constexpr int kStepMs = 80;

    explicit RadarBeacon(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal animationValue() const { return m_animationValue; }
    void setAnimationValue(qreal value);
    [[nodiscard]] bool isRunning() const { return m_timer.isActive(); }
    void setRunning(bool running);
    [[nodiscard]] QVariantList rings() const;

signals:
    void animationValueChanged();
    void runningChanged();
    void ringsChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void step();

    qreal m_animationValue = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qreal m_valueAtStart = 0;
};

} // namespace kestrova
