/*
 * Paints a rounded rectangle filled with a gradient, blending each key with the item's own colour.
 * Offset and zoom set where the keys start and end, the type turns that range into a line or
 * circle, and the keys are then spread evenly over it.
 */
#include "shell/theme/GradientEffect.h"

#include <QPainter>

namespace {

/// A gradient over the unit square, whose keys run from `start` to `end` along its direction.
QGradient Geometry(GradientEffect::Type type, double start, double end) {
    switch (type) {
        case GradientEffect::Type::Horizontal: return QLinearGradient(start, 0, end, 0);
        // Counted from the bottom, as y grows downwards: a start of 0 lies at y 1.
        case GradientEffect::Type::Vertical: return QLinearGradient(0, 1 - start, 0, 1 - end);
        // Zooming out can push the start below 0, which is no valid radius.
        default: return QRadialGradient({0.5, 0.5}, end / 2, {0.5, 0.5}, std::max(0.0, start / 2));
    }
}

} // namespace

GradientEffect::GradientEffect(QQuickItem* parent) : Drawing(parent) {}

void GradientEffect::paint(QPainter* painter) {
    // Offset 0 and zoom 1 cover 0 to 1; a zoom of 0.5 narrows that to 0.25 to 0.75.
    const double middle = 0.5 + offset;
    QGradient gradient = Geometry(gradientType, middle - zoom / 2, middle + zoom / 2);
    gradient.setCoordinateMode(QGradient::ObjectMode);

    // Three keys land at 0, 0.5 and 1. The minimum of 1 avoids dividing by zero for a single key.
    const double lastKey = std::max<double>(1, effectGradient.size() - 1);
    for (int key = 0; key < effectGradient.size(); ++key) {
        gradient.setColorAt(key / lastKey, Blended(effectGradient[key].value<QColor>()));
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), radius, radius);
}

QColor GradientEffect::Blended(const QColor& key) const {
    if (blendMode == Blend::Override) return key;
    const auto blend = [&](auto channel) {
        const float own = (color.*channel)();
        const float other = (key.*channel)();
        // Sums are capped, as 0.7 + 0.5 would exceed the range; a product such as 0.35 cannot.
        return blendMode == Blend::Add ? std::min(1.0F, own + other) : own * other;
    };
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            blend(&QColor::alphaF));
}
