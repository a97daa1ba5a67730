#include "engine/Drawing.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include "engine/Stage.h"

namespace {

/// Keeps a drawing smooth when it is turned, enlarged a little or placed between pixels.
constexpr double Oversampling = 2;

} // namespace

Drawing::Drawing(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &Drawing::Changed, this, &Drawing::Repaint);
    connect(&Stage::Current(), &Stage::ViewScaleChanged, this, &Drawing::FitTexture);
}

QSGNode* Drawing::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (textureSize.isEmpty() || ShownSize().isEmpty()) {
        delete node;
        isPainted = false;
        return nullptr;
    }
    // Left as it is, it is painted when it is shown. A hidden drawing that was shown keeps its texture, for a
    // large picture takes longer than a frame to paint again.
    if (!isVisible()) return node;
    auto* image = static_cast<QSGImageNode*>(node);
    // Also when the window has thrown its scene graph away, with the texture in it.
    if (!image) {
        isPainted = false;
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    if (!isPainted) {
        // The texture keeps the only copy of the picture.
        image->setTexture(window()->createTextureFromImage(Painted(), QQuickWindow::TextureHasAlphaChannel));
        isPainted = true;
    }
    image->setRect(QRect({0, 0}, ShownSize()));
    return image;
}

QImage Drawing::Painted() {
    QImage picture(textureSize, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (antialiasing())
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
    painter.scale(textureSize.width() / qreal(ShownSize().width()),
                  textureSize.height() / qreal(ShownSize().height()));
    paint(&painter);
    return picture;
}

void Drawing::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

void Drawing::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) FitTexture();
}

void Drawing::SetDetail(double share) {
    const double clamped = std::clamp(share, 0.01, 1.0);
    // Painting again takes longer than a frame for a large picture.
    if (clamped == detail) return;
    detail = clamped;
    FitTexture();
}

void Drawing::FitTexture() {
    const double pixelsPerUnit = Stage::Current().Canvas()->mapRectToScene({0, 0, 1, 1}).width();
    const QSizeF pixels =
        size() * detail * std::max(pixelsPerUnit, std::min(1.0, pixelsPerUnit * Oversampling));
    textureSize = {qCeil(pixels.width()), qCeil(pixels.height())};
    Repaint();
}

void Drawing::Repaint() {
    isPainted = false;
    update();
}
