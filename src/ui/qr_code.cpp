#include "qr_code.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <cmath>

namespace kestrova {

namespace {

// Modules of light margin on each side, as readers expect.
constexpr int kQuietZone = 4;

// Each run of dark modules along a row is one rectangle node: the one kind of node every
// renderer draws, Qt's software renderer included, which draws no custom geometry.
void appendModules(QQuickWindow &window, QSGNode &parent, const QrMatrix &matrix, QPointF origin,
                   qreal moduleSize, const QColor &color) {
    for (int y = 0; y < matrix.size(); ++y)
        for (int x = 0; x < matrix.size();) {
            if (!matrix.isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < matrix.size() && matrix.isDark(x, y))
                ++x;
            QSGRectangleNode *run = window.createRectangleNode();
            run->setRect(origin.x() + start * moduleSize, origin.y() + y * moduleSize,
                         (x - start) * moduleSize, moduleSize);
            run->setColor(color);
            parent.appendChildNode(run);
        }
}

} // namespace

QrCode::QrCode(QQuickItem *parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void QrCode::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = QrMatrix::encode(text);
    emit textChanged();
    update();
}

void QrCode::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void QrCode::setBackground(const QColor &color) {
    if (color == m_background)
        return;
    m_background = color;
    emit backgroundChanged();
    update();
}

void QrCode::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// Built anew on each change: a code has at most a few thousand runs. Nodes a node owns as its
// children go with it.
QSGNode *QrCode::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) {
    delete oldNode;
    const int span = m_matrix.size() + 2 * kQuietZone;
    const qreal side = std::min(width(), height());
    if (m_matrix.size() == 0 || side < span)
        return nullptr;
    const qreal moduleSize = std::floor(side / span);
    const qreal extent = moduleSize * span;
    const QPointF corner(std::round((width() - extent) / 2), std::round((height() - extent) / 2));
    QSGRectangleNode *root = window()->createRectangleNode();
    root->setRect(QRectF(corner, QSizeF(extent, extent)));
    root->setColor(m_background);
    appendModules(*window(), *root, m_matrix, corner + QPointF(kQuietZone, kQuietZone) * moduleSize,
                  moduleSize, m_color);
    return root;
}

} // namespace kestrova
