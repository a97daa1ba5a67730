#pragma once

#include "framework/player/ThemeColor.h"
#include "pages/colors/ColorPreview.h"
#include "pages/colors/ColorsScroll.h"
#include "shell/navigation/PageData.h"

/// Lets the player choose the theme colour among the designer's and their own, and holds that colour for the
/// whole game.
class ColorsPage : public PageData, public ThemeColor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorPreview* colorPreview MEMBER colorPreview REQUIRED)

public:
    /// Adds a colour that the player made to their own. They choose it with a tap, as any other.
    void CustomColorCreated(const QColor& color);

    Q_INVOKABLE void Button_CreateColor();

protected:
    void AwakeInit() override;
    void StartInit() override;
    void OnActivated() override;

private:
    void OnColorSelected(int index, ColorType type);
    ColorsScroll* ScrollOf(ColorType type) const;

    ColorPreview* colorPreview = nullptr;
    QList<ColorsScroll*> colorsScrolls;
};
