#pragma once

#include "engine/Drawing.h"

/// A rounded rectangle whose `color` is blended with a gradient of evenly spaced `colorKeys`.
class GradientEffect : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type gradientType MEMBER gradientType NOTIFY Changed)
    Q_PROPERTY(Blend blendMode MEMBER blendMode NOTIFY Changed)
    Q_PROPERTY(double offset MEMBER offset NOTIFY Changed)
    Q_PROPERTY(double zoom MEMBER zoom NOTIFY Changed)
    Q_PROPERTY(QVariantList colorKeys MEMBER effectGradient NOTIFY Changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY Changed)
    Q_PROPERTY(double radius MEMBER radius NOTIFY Changed)

public:
    /// Left to right, bottom to top, or outwards from the centre.
    enum class Type { Horizontal, Vertical, Diamond };
    Q_ENUM(Type)
    enum class Blend { Override, Add, Multiply };
    Q_ENUM(Blend)

    explicit GradientEffect(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    QColor Blended(const QColor& key) const;

    Type gradientType = Type::Horizontal;
    Blend blendMode = Blend::Multiply;
    double offset = 0;
    double zoom = 1;
    QVariantList effectGradient{QColor(Qt::black), QColor(Qt::white)};
    QColor color = Qt::white;
    double radius = 0;
};
