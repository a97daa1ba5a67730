#pragma once

#include <QQuickItem>

#include "framework/player/ThemeColor.h"

/// Pushes the theme colour into every element that carries the tag "MainColor".
///
/// An image, a text or a particle effect of one colour takes it as its `color`. A gradient, or a particle
/// effect drawn from one, has `colorKeys`, of which those in the old theme colour take the new one.
namespace ColorEngineUtils {

inline constexpr QColor DefaultColor = ThemeColor::DefaultColor;
inline constexpr char MainColorTag[] = "MainColor";

/// `currentColor` is the theme that the caller applied last, and holds the new one afterwards.
void ChangeColorsInParent(QQuickItem* parentObject, QColor& currentColor, bool withAnimation);

/// Gives an element of one colour another. An element that is partly see-through keeps its own alpha.
void ChangeSolidColor(QQuickItem* element, const QColor& color, bool withAnimation);

} // namespace ColorEngineUtils

/// Lets QML start an element off in the theme colour. Later changes arrive by recolouring, not by binding.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainColor READ MainColor CONSTANT)
    Q_PROPERTY(QColor defaultColor READ DefaultColor CONSTANT)
    Q_PROPERTY(QString tag READ Tag CONSTANT)

    QColor MainColor() const { return ThemeColor::MainColor(); }
    QColor DefaultColor() const { return ColorEngineUtils::DefaultColor; }
    QString Tag() const { return ColorEngineUtils::MainColorTag; }
};
