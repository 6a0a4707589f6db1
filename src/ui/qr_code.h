#pragma once

#include "qr_matrix.h"

#include <QColor>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace kestrova {

// A text's QR code, drawn by the scene graph as rectangles of its dark modules over a square of
// the background colour, quiet zone included. Modules are whole pixels wide, so the code
// stays sharp at any size; the square is centred in the item.
class QrCode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY backgroundChanged)
    // Modules per side, 0 while there is no code.
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QColor background() const { return m_background; }
    void setBackground(const QColor &color);
    [[nodiscard]] int modules() const { return m_matrix.size(); }

signals:
    void textChanged();
    void colorChanged();
    void backgroundChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QString m_text;
    QrMatrix m_matrix;
    QColor m_color = Qt::black;
    QColor m_background = Qt::white;
};

} // namespace kestrova
