#pragma once

#include <QImage>

#include "engine/Drawing.h"

/// A small image stretched over the item, each of its pixels a sharp block, inside rounded corners.
class TextureImage : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER radius NOTIFY Changed)

public:
    explicit TextureImage(QQuickItem* parent = nullptr) : Drawing(parent) {}

    void SetTexture(QImage image);

    void paint(QPainter* painter) override;

private:
    QImage texture;
    double radius = 0;
};

/// The strip of every hue, from red at the bottom round to red again at the top.
class RainbowGenerator : public TextureImage {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int Height = 128;

    explicit RainbowGenerator(QQuickItem* parent = nullptr);
};
