// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qr_matrix.h"

#include <QColor>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace kestrova {

// A text's QR code, quiet zone included, centred in the item: one image of a pixel per module,
// drawn scaled by a whole number without smoothing, so every module covers whole pixels of the
// same colour wherever the item lies, even between two pixels of the window.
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
    [[nodiscard]] QImage image() const;

    QString m_text;
    QrMatrix m_matrix;
    QColor m_color = Qt::black;
    QColor m_background = Qt::white;
    // The image changed since it was last handed to the scene graph.
    bool m_imageChanged = true;
};

} // namespace kestrova
