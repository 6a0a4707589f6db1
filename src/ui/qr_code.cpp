#include "qr_code.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <cmath>

namespace kestrova {

namespace {

// Modules of light margin on each side, as readers expect.
constexpr int kQuietZone = 4;

QSGGeometryNode *modulesNode(const QrMatrix &matrix, QPointF origin, qreal moduleSize,
                             const QColor &color) {
    // Each run of dark modules along a row is one rectangle of two triangles.
    QList<QRectF> runs;
    for (int y = 0; y < matrix.size(); ++y)
        for (int x = 0; x < matrix.size();) {
            if (!matrix.isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < matrix.size() && matrix.isDark(x, y))
                ++x;
            runs.append(QRectF(origin.x() + start * moduleSize, origin.y() + y * moduleSize,
                               (x - start) * moduleSize, moduleSize));
        }
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(),
                                     static_cast<int>(runs.size() * 6));
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D *vertex = geometry->vertexDataAsPoint2D();
    for (const QRectF &run : std::as_const(runs)) {
        const auto left = float(run.left()), top = float(run.top());
        const auto right = float(run.right()), bottom = float(run.bottom());
        for (const auto &[x, y] : {std::pair{left, top},
                                   {right, top},
                                   {left, bottom},
                                   {right, top},
                                   {right, bottom},
                                   {left, bottom}})
            (vertex++)->set(x, y);
    }
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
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

// Built anew on each change: a code has at most a few thousand runs.
QSGNode *QrCode::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) {
    delete oldNode;
    const int span = m_matrix.size() + 2 * kQuietZone;
    const qreal side = std::min(width(), height());
    if (m_matrix.size() == 0 || side < span)
        return nullptr;
    const qreal moduleSize = std::floor(side / span);
    const qreal extent = moduleSize * span;
    const QPointF corner(std::round((width() - extent) / 2), std::round((height() - extent) / 2));
    auto *root = new QSGSimpleRectNode(QRectF(corner, QSizeF(extent, extent)), m_background);
    root->appendChildNode(modulesNode(
        m_matrix, corner + QPointF(kQuietZone, kQuietZone) * moduleSize, moduleSize, m_color));
    return root;
}

} // namespace kestrova
