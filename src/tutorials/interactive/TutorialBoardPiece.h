#pragma once

#include "engine/Pointer.h"
#include "tutorials/TutorialStep.h"

/// A hexagon or a sign of the InteractiveCalculation tutorial's board: a step where the template arms it,
/// a mere piece of the board otherwise.
///
/// The steps share one pointing hand. Each step that is armed takes it over, brings it next to itself and
/// makes it beckon until the player taps.
class TutorialBoardPiece : public TutorialStep, public PressHandler {
    Q_OBJECT
    QML_ANONYMOUS
    /// The shared hand. Its fingertip lies on the piece's centre when it stands at the hint's end point.
    Q_PROPERTY(Node* hand MEMBER hand)

public:
    Q_INVOKABLE void OnPreviousPartCompleted() override;

protected:
    /// Where the hand stands under the step, as anchored positions: when it points, and when it draws back.
    struct HintPoints {
        QPointF end;
        QPointF start;
    };
    static constexpr HintPoints HexagonHint{{184, -174}, {221, -225}};
    static constexpr HintPoints SignHint{{-188, -149}, {-200, -182}};

    struct StepLook {
        HintPoints hint;
        /// The hand points at a sign from the other side than at a hexagon.
        bool turnsHandOver = false;
        /// A step on a panel that is not shown yet shows the hand only once it has arrived.
        bool showsHandOnTheWay = true;
    };

    void SetStepLook(StepLook look) { stepLook = look; }
    Node* Hand() const { return hand; }

    void PlayHint() override;
    void StopHint() override;

    /// The piece's own answer to the tap, after the feedback that every step gives.
    virtual void ShowTappedLook() = 0;
    /// What the tap leads to. Most steps are done at once.
    virtual void OnTapped() { RaiseActionCompleted(); }

private:
    void OnPointerClick(const Pointer&) override;
    void TurnHandOver() const;

    Node* hand = nullptr;
    StepLook stepLook{HexagonHint};
};
