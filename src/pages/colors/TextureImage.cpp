/*
 * Paints a small image enlarged and clipped to a rounded outline, and builds one such image, a
 * strip of hues one pixel wide.
 */
#include "pages/colors/TextureImage.h"

#include <QPainter>
#include <QPainterPath>

void TextureImage::SetTexture(QImage image) {
    texture = std::move(image);
    emit Changed();
}

void TextureImage::paint(QPainter* painter) {
    QPainterPath outline;
    outline.addRoundedRect(boundingRect(), radius, radius);
    painter->setClipPath(outline);
    // Smoothing would blend neighbouring pixels and lose the sharp blocks.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(boundingRect(), texture);
}

RainbowGenerator::RainbowGenerator(QQuickItem* parent) : TextureImage(parent) {
    QImage strip(1, Height, QImage::Format_RGB32);
    // Step 0 puts hue 0 in the bottom row, 127; step 127 puts hue 1, red again, in row 0.
    for (int y = 0; y < Height; ++y) {
        // Rows of an image count from the top.
        strip.setPixelColor(0, Height - 1 - y, QColor::fromHsvF(static_cast<float>(y) / (Height - 1), 1, 1));
    }
    SetTexture(strip);
}
