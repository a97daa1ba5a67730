#pragma once

#include "pages/colors/ColorPicker.h"
#include "pages/colors/ColorsPage.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Makes a colour of the player's own with the picker, starting from the theme colour each time.
class ColorsCreatorPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ColorPicker* colorPicker MEMBER colorPicker REQUIRED)
    Q_PROPERTY(CustomClickAnimation* saveButton MEMBER saveButton REQUIRED)
    Q_PROPERTY(ColorPreview* colorPreview MEMBER colorPreview REQUIRED)
    Q_PROPERTY(ColorsPage* colorsPage MEMBER colorsPage REQUIRED)

protected:
    void StartInit() override;
    void OnActivated() override;
    void Setup() override;

private:
    void Save();

    ColorPicker* colorPicker = nullptr;
    CustomClickAnimation* saveButton = nullptr;
    ColorPreview* colorPreview = nullptr;
    ColorsPage* colorsPage = nullptr;
};
