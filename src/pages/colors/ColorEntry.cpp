/*
 * Shows one theme colour with its selection mark, and reports a press.
 */
#include "pages/colors/ColorEntry.h"

#include "engine/Graphic.h"

void ColorEntry::Initialise(int listIndex, ColorType type) {
    index = listIndex;
    colorType = type;
    const ColorDataSo data = ThemeColor::Current().ColorsOf(type).at(index);
    setObjectName("swatch" + data.uniqueIdentifier);
    Graphic::SetColor(colorImage, data.color);
    ShowSelection();
}

void ColorEntry::OnActivated() {
    ShowSelection();
    ListenWhileActive(ThemeColor::OnColorChanged, this, &ColorEntry::ShowSelection);
}

void ColorEntry::OnClickAction() {
    // The swatch does not select itself: its mark moves when OnColorChanged runs ShowSelection.
    if (!IsSelected()) OnColorSelected.Raise(index, colorType);
}
