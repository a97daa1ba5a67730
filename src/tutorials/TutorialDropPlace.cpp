/*
 * Repaints the place's image from the overlap flag alone, keeping no covered state.
 */
#include "tutorials/TutorialDropPlace.h"

#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"

void TutorialDropPlace::UpdatePreviewColor(bool isOverlapping) {
    Graphic::SetColor(mainImage, isOverlapping ? ThemeColor::MainColor() : defaultColor);
}
