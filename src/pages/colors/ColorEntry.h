/*
 * Declares a swatch that knows its colour only by type and list index, and asks the current theme
 * whether that pair is selected.
 */
#pragma once

#include "framework/player/ThemeColor.h"
#include "shell/widgets/CustomClickAnimation.h"

/// The swatch of one colour.
class ColorEntry : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* colorImage MEMBER colorImage REQUIRED)
    Q_PROPERTY(QQuickItem* selectionImage MEMBER selectionImage REQUIRED)

public:
    // Shared by all swatches, so one subscription hears every one; the arguments tell which was
    // pressed.
    static inline Event<int, ColorType> OnColorSelected;

    // Must run before the swatch is used, or it answers for index 0 of SystemColor.
    void Initialise(int listIndex, ColorType type);

protected:
    void OnActivated() override;
    void OnClickAction() override;

private:
    bool IsSelected() const { return ThemeColor::Current().IsSelected(index, colorType); }
    void ShowSelection() { selectionImage->setVisible(IsSelected()); }

    QQuickItem* colorImage = nullptr;
    QQuickItem* selectionImage = nullptr;
    int index = 0;
    ColorType colorType = ColorType::SystemColor;
};
