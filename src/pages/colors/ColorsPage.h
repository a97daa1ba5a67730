#pragma once

#include "framework/player/ThemeColor.h"
#include "shell/navigation/PageData.h"

/// Lets the player choose the theme colour, and holds that colour for the whole game.
class ColorsPage : public PageData, public ThemeColor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* swatchTemplate MEMBER swatchTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* swatches MEMBER swatches REQUIRED)

protected:
    void AwakeInit() override;
    void StartInit() override;
    void Setup() override;
    void OnActivated() override;

private:
    void OnColorSelected(int index, ColorType type);

    QQmlComponent* swatchTemplate = nullptr;
    QQuickItem* swatches = nullptr;
};
