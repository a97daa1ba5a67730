#pragma once

#include "framework/puzzle/GameManager.h"
#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Explains how the selected category is played, and offers its hands-on tutorial again where it has one.
class RemakeTutorialPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleCategory category READ Category CONSTANT)
    Q_PROPERTY(bool hasTutorial READ HasTutorial CONSTANT)
    Q_PROPERTY(CustomClickAnimation* yesButton MEMBER yesButton REQUIRED)

protected:
    void Setup() override;

private:
    static PuzzleCategory Category() { return GameManager::Instance().Category(); }
    static bool HasTutorial();
    void Button_Yes();

    CustomClickAnimation* yesButton = nullptr;
};
