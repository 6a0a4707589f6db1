// SPDX-License-Identifier: GPL-3.0-or-later
#include "qr_code.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace kestrova {

namespace {

// Modules of light margin on each side, as readers expect.
constexpr int kQuietZone = 4;

} // namespace

// The scene graph calls updatePaintNode only for items with this flag; without it nothing would be
// drawn.
QrCode::QrCode(QQuickItem *parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void QrCode::setText(const QString &text) {
    if (text == m_text)
        return;
    // The matrix is replaced before textChanged goes out, because that signal also tells readers
    // of modules to fetch the new size.
    m_text = text;
    m_matrix = QrMatrix::encode(text);
    m_imageChanged = true;
    emit textChanged();
    update();
}

void QrCode::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    m_imageChanged = true;
    emit colorChanged();
    update();
}

void QrCode::setBackground(const QColor &color) {
    if (color == m_background)
        return;
    m_background = color;
    m_imageChanged = true;
    emit backgroundChanged();
    update();
}

void QrCode::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves scale and offset within the item unchanged, so the node is kept as it is.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// One pixel per module: a matrix of 21 gives an image of 21 + 2 * 4 = 29 pixels a side, with
// module (0, 0) at pixel (4, 4).
QImage QrCode::image() const {
    const int span = m_matrix.size() + 2 * kQuietZone;
    QImage image(span, span, QImage::Format_RGB32);
    image.fill(m_background);
    const QRgb dark = m_color.rgb();
    for (int y = 0; y < m_matrix.size(); ++y)
        for (int x = 0; x < m_matrix.size(); ++x)
            if (m_matrix.isDark(x, y))
                image.setPixel(x + kQuietZone, y + kQuietZone, dark);
    return image;
}

// Nearest-pixel scaling by a whole number gives each module the same whole pixels wherever the
// node lands; rectangles per module, each cut at its own fractional edges, leave seams.
QSGNode *QrCode::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) {
    auto *node = static_cast<QSGImageNode *>(oldNode);
    const int span = m_matrix.size() + 2 * kQuietZone;
    const qreal side = std::min(width(), height());
    // Below one unit per module the whole-number scale would be 0, as with a side of 28 for a span
    // of 29, so nothing is drawn. The old node is ours to delete once null is returned in its
    // place.
    if (m_matrix.size() == 0 || side < span) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when a new one replaces it or when the node itself goes.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        // A new node has no texture yet, even if the image was already handed to an earlier node.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(image()));
        m_imageChanged = false;
    }
    // For a side of 100 and a span of 29, the scale is 3 and the extent 87; in a width of 100 the
    // left edge is 6.5, rounded to 7.
    const qreal extent = std::floor(side / span) * span;
    node->setRect(QRectF(std::round((width() - extent) / 2), std::round((height() - extent) / 2),
                         extent, extent));
    return node;
}

} // namespace kestrova
