#include "engine/Drawing.h"

#include <QtMath>

#include "engine/Stage.h"

namespace {

/// Keeps a drawing smooth when it is turned, enlarged a little or placed between pixels.
constexpr double Oversampling = 2;

} // namespace

Drawing::Drawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Drawing::Changed, this, [this] { update(); });
    connect(&Stage::Current(), &Stage::ViewScaleChanged, this, &Drawing::FitTexture);
}

QSGNode* Drawing::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    // Left dirty, it is painted when it is shown.
    if (!isVisible()) return node;
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void Drawing::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

void Drawing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    FitTexture();
}

void Drawing::SetDetail(double share) {
    detail = std::clamp(share, 0.01, 1.0);
    FitTexture();
}

void Drawing::FitTexture() {
    const double pixelsPerUnit = Stage::Current().Canvas()->mapRectToScene({0, 0, 1, 1}).width();
    const QSizeF pixels =
        size() * detail * std::max(pixelsPerUnit, std::min(1.0, pixelsPerUnit * Oversampling));
    setTextureSize({qCeil(pixels.width()), qCeil(pixels.height())});
    update();
}
