#include "shell/theme/ColorEngineUtils.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/utility/ColorExtensions.h"

namespace {

using AnimationData::Colors::Duration;
constexpr Ease RecolorEase = AnimationData::Colors::Ease;
constexpr char ColorKeys[] = "colorKeys";
constexpr char DesignedAlpha[] = "designedAlpha";

QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

void ChangeGradientColor(QQuickItem* element, const QColor& oldTheme, const QColor& theme,
                         bool withAnimation) {
    // A change that is still running is finished first, or its keys would not be known for the old theme's.
    Tweens::CompleteById(element);

    const QVariantList oldKeys = element->property(ColorKeys).toList();
    const auto show = [=](double progress) {
        QVariantList keys = oldKeys;
        for (QVariant& key : keys) {
            const auto color = key.value<QColor>();
            if (!ColorExtensions::AreColorsEqual(color, oldTheme, 1000)) continue;
            key = WithAlpha(Graphic::Mix(color, theme, progress), color.alpha());
        }
        element->setProperty(ColorKeys, keys);
    };

    if (withAnimation) {
        Tweens::Value(element, 0, 1, Duration, RecolorEase, show).SetId(element);
    } else {
        show(1);
    }
}

/// An element started off in a theme colour shows it whole, alpha included, and is meant to be opaque however
/// see-through that colour was. Any other alpha is the element's own.
void KeepDesignedAlpha(QQuickItem* element, const QColor& oldTheme, const QColor& theme) {
    if (element->property(DesignedAlpha).isValid()) return;
    const QRgb shown = Graphic::ColorOf(element).rgba();
    const bool isInTheme = shown == oldTheme.rgba() || shown == theme.rgba();
    element->setProperty(DesignedAlpha, isInTheme ? 255 : qAlpha(shown));
}

} // namespace

void ColorEngineUtils::ChangeSolidColor(QQuickItem* element, const QColor& color, bool withAnimation) {
    // Its own alpha is the one it was designed with, not the one that an earlier, see-through colour gave it.
    QVariant ownAlpha = element->property(DesignedAlpha);
    if (!ownAlpha.isValid()) {
        ownAlpha = Graphic::ColorOf(element).alpha();
        element->setProperty(DesignedAlpha, ownAlpha);
    }
    const QColor target = ownAlpha.toInt() < 0.99 * 255 ? WithAlpha(color, ownAlpha.toInt()) : color;
    if (withAnimation) {
        Tweens::Color(element, target, Duration, RecolorEase);
    } else {
        Graphic::SetColor(element, target);
    }
}

void ColorEngineUtils::ChangeColorsInParent(QQuickItem* parentObject, QColor& currentColor,
                                            bool withAnimation) {
    const QColor theme = ThemeColor::MainColor();
    if (ColorExtensions::AreColorsEqual(theme, currentColor)) return;

    Scene::Walk(parentObject, [&](QQuickItem* element) {
        if (!Graphic::HasTag(element, MainColorTag)) return;
        if (element->property(ColorKeys).toList().isEmpty()) {
            KeepDesignedAlpha(element, currentColor, theme);
            ChangeSolidColor(element, theme, withAnimation);
        } else {
            ChangeGradientColor(element, currentColor, theme, withAnimation);
        }
    });
    currentColor = theme;
}
