/*
 * Lays out a character as sticks in its slots, and reads the slots back into a character when one
 * of them reports a change. The slots are collected in OnCreated, and Initialise walks that list,
 * so it has to come later.
 */
#include "gameplay/sticks/SticksEntry.h"

#include "engine/Scene.h"

void SticksEntry::Initialise(QChar initialChar, Action onEquationChanged) {
    charValue = initialChar;
    const auto onSlotChanged = [this, onEquationChanged] {
        // Read first, so that the owner finds the new character in CharValue when it is told.
        ReadCharValue();
        RunIfSet(onEquationChanged);
    };

    const SticksUtil::Positions positions = SticksUtil::GetSticksPositionsByChar(initialChar);
    for (qsizetype place = 0; place < stickSlots.size(); ++place) {
        // value() gives 0 past the end, so a character with no pattern fills no slot.
        stickSlots[place]->Initialise(positions.value(place) == 1, onSlotChanged, stick);
    }
}

int SticksEntry::CurrentNumberOfMoves() const {
    return static_cast<int>(std::ranges::count_if(stickSlots, &StickSlot::IsSlotWithNewStick));
}

QList<StickSlot*> SticksEntry::AvailableSlots() const {
    QList<StickSlot*> available;
    std::ranges::copy_if(stickSlots, std::back_inserter(available), &StickSlot::IsSlotAvailable);
    return available;
}

void SticksEntry::OnCreated() {
    stickSlots = Scene::FindAll<StickSlot>(this);
    if (!sample.isEmpty()) Initialise(sample.front(), {});
}

void SticksEntry::ReadCharValue() {
    SticksUtil::Positions positions;
    for (const StickSlot* slot : stickSlots) positions.append(slot->IsOccupied() ? 1 : 0);
    charValue = SticksUtil::GetCharBySticksPositions(positions);
}
