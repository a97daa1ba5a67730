/*
 * Paints the place in the theme colour while the stick overlaps it, and otherwise in its default
 * colour.
 */
#include "tutorials/sticks/TutorialSticksContainer.h"

#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"

void TutorialSticksContainer::UpdatePreviewColor(bool isOverlapping) {
    Graphic::SetColor(mainImage, isOverlapping ? ThemeColor::MainColor() : defaultColor);
}
