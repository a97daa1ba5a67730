#pragma once

#include "framework/puzzle/GameManager.h"
#include "shell/popups/PopupData.h"

/// Explains how the selected category is played.
class HowToPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleCategory category READ Category CONSTANT)

    PuzzleCategory Category() const { return GameManager::Instance().Category(); }
};
