#pragma once

#include "engine/Pointer.h"
#include "framework/puzzle/GameEnums.h"
#include "shell/widgets/CustomClickAnimation.h"
#include "shell/widgets/PlainButton.h"

class DifficultyOrchestrator;

/// The sheet that picks the difficulty of the next endless puzzle. A finger pulls it up or pushes it down;
/// its y is the height of its top edge above the bottom of the screen, in units.
class DifficultyContainer : public Node, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double closeThreshold MEMBER closeThreshold)
    Q_PROPERTY(double startingOyPosition MEMBER startingOyPosition)
    Q_PROPERTY(double finalOyPosition MEMBER finalOyPosition)
    Q_PROPERTY(double sheetHeight MEMBER sheetHeight)
    Q_PROPERTY(DifficultyOrchestrator* difficultyOrchestrator MEMBER difficultyOrchestrator REQUIRED)

public:
    /// Moving, by tween or by finger.
    bool IsAnimating() const { return isAnimating; }

    void AnimateEntry(Seconds duration, bool fromOrigin);
    void AnimateExit(Seconds duration);
    /// Shut, when it is at rest.
    void Hide();
    /// How far it is from closed to open, and from the bottom of its height to open.
    double OpenPercentageCompleted() const;
    double ClosePercentageCompleted() const;

private:
    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDragCancelled() override;
    void Settle();
    void TweenTo(double y, Seconds duration, Ease ease);

    bool isAnimating = false;
    bool canDrag = false;
    double closeThreshold = 200;
    double startingOyPosition = 300;
    double finalOyPosition = 1350;
    double sheetHeight = 1650;
    DifficultyOrchestrator* difficultyOrchestrator = nullptr;
};

/// Runs the difficulty sheet and the shade behind it. A pick starts an endless puzzle of that difficulty in
/// the current category, once the sheet has closed.
class DifficultyOrchestrator : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animationDuration MEMBER animationDuration)
    Q_PROPERTY(double maxAlphaValue MEMBER maxAlphaValue)
    Q_PROPERTY(QQuickItem* dimmImage MEMBER dimmImage REQUIRED)
    Q_PROPERTY(DifficultyContainer* container MEMBER container REQUIRED)
    Q_PROPERTY(PlainButton* closeButton MEMBER closeButton)

public:
    /// Both are ignored while navigation is busy.
    void OpenSelector(bool fromSwipe);
    void CloseSelector(bool fromSwipe, Action callback = {});
    /// `callback` runs when a difficulty is picked, before the new puzzle is selected.
    void Initialise(Action callback) { this->callback = std::move(callback); }
    void UpdateDimFadeValue();
    /// A sheet let go of while a page moves cannot wait for it: it goes back up, as it came.
    void SettleOpen();
    void Pick(PuzzleDifficulty difficulty);

protected:
    void Setup() override;
    void OnDeactivated() override;

private:
    void Open(Seconds duration, bool fromOrigin);
    void FadeDim(double alpha, Seconds duration, Ease ease, Action then = {});

    double animationDuration = 0.25;
    double maxAlphaValue = 0.85;
    Action callback;
    QQuickItem* dimmImage = nullptr;
    DifficultyContainer* container = nullptr;
    PlainButton* closeButton = nullptr;
};

namespace Animations::DifficultyDrag {

/// A difficulty button of the sheet.
class DifficultySelection : public CustomClickAnimation {
    Q_OBJECT
    QML_NAMED_ELEMENT(DifficultyDragSelection)
    Q_PROPERTY(PuzzleDifficulty difficulty MEMBER difficulty REQUIRED)

public:
    PuzzleDifficulty Difficulty() const { return difficulty; }

protected:
    void OnClickAction() override;

private:
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
};

} // namespace Animations::DifficultyDrag
