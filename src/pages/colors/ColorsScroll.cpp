/*
 * Tells the scroll how many entries it has and makes each one either a swatch or the create
 * button.
 */
#include "pages/colors/ColorsScroll.h"

#include "pages/colors/ColorEntry.h"

// With 4 custom colours there are 5 entries: 0 to 3 are swatches and 4 is the button.
int ColorsScroll::EntryCount() const { return ColorCount() + (colorType == ColorType::CustomColor ? 1 : 0); }

void ColorsScroll::FillEntry(QQuickItem* entry, int index) {
    auto* swatch = Scene::FindFirst<ColorEntry>(entry);
    auto* createButton = entry->findChild<QQuickItem*>("createColorButton");
    const bool isColor = index < ColorCount();
    if (isColor) swatch->Initialise(index, colorType);
    Scene::SetActive(swatch, isColor);
    if (createButton) Scene::SetActive(createButton, !isColor);
}
