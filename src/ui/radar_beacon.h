#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSizeF>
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

// The radar drawn behind the device's avatar on the receive page. One frame per change of
// animationValue; the colour is taken up with the next frame.
class RadarBeacon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal animationValue READ animationValue WRITE setAnimationValue NOTIFY
                   animationValueChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RadarBeacon(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal animationValue() const { return m_animationValue; }
    void setAnimationValue(qreal value);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void animationValueChanged();
    void colorChanged();

private:
    qreal m_animationValue = 0;
    QColor m_color;
};

} // namespace kestrova
