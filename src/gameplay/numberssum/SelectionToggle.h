#pragma once

#include "engine/Call.h"
#include "gameplay/numberssum/NumbersSumActiveCell.h"
#include "gameplay/numberssum/ToolSwitchLook.h"

/// The switch between the pencil and the eraser. A tap anywhere on it takes the other tool.
class SelectionToggle : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToolSwitchLook* face MEMBER face REQUIRED)
    /// Carries the new status, without waiting for the face to show it.
    Q_PROPERTY(Call* statusChanged MEMBER statusChanged)

public:
    /// Takes the pencil, with which every new or resumed puzzle starts.
    void Initialise(const INumbersSumManager& owner);

private:
    void OnPointerClick(const Pointer&) override;
    void ChangeStatus(bool withAnimation, NumbersSumCellDisplayStatus status);

    NumbersSumCellDisplayStatus selectedStatus = NumbersSumCellDisplayStatus::Active;
    ToolSwitchLook* face = nullptr;
    Call* statusChanged = nullptr;
    const INumbersSumManager* manager = nullptr;
};
