/*
 * Keeps a slot's occupancy now and at the start, whose difference marks a moved stick, and reports
 * later changes through a callback.
 */
#include "gameplay/sticks/StickSlot.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "framework/player/ThemeColor.h"
#include "gameplay/sticks/Stick.h"

void StickSlot::Initialise(bool isOccupied, Action valueChangedCallback, QQmlComponent* stickTemplate) {
    isInitiallyOccupied = isCurrentlyOccupied = isOccupied;
    onValueChanged = std::move(valueChangedCallback);
    UpdatePreviewColor(false);
    if (isOccupied) Scene::Instantiate<Stick>(stickTemplate, this)->Initialise(slotLocked, this);
}

void StickSlot::UpdateOccupation(bool isOccupied) {
    // Stored before the callback runs, since its listener reads the occupancy back to work out the
    // equation.
    isCurrentlyOccupied = isOccupied;
    UpdatePreviewColor(false);
    onValueChanged();
}

void StickSlot::UpdatePreviewColor(bool isOverlay) {
    Graphic::SetColor(slotImage, isOverlay ? ThemeColor::MainColor() : unselectedColor);
}
