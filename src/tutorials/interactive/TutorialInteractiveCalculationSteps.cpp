/*
 * Sets up the six taps by hint, turn of the hand and, for the merging ones, result and delay. A
 * merging tap hides the hand, lets the earlier hexagon fly in, and on its arrival shows the result
 * and resets the sign.
 */
#include "tutorials/interactive/TutorialInteractiveCalculationSteps.h"

#include "framework/utility/DelayedActions.h"

TutorialMergingHexagon::TutorialMergingHexagon(QString result, Seconds completionDelay)
    : result(std::move(result)), completionDelay(completionDelay) {
    SetStepLook({.hint = HexagonHint, .turnsHandOver = true});
}

void TutorialMergingHexagon::OnTapped() {
    // Out of the way during the flight; the next step to be armed shows it again.
    Hand()->setVisible(false);
    previousHexagon->MoveTo(this, [this] { Merged(); });
}

void TutorialMergingHexagon::Merged() {
    UpdateValue(result);
    previousSign->ResetState();
    // With a delay of 0, as for "12", completion follows at once; "36" waits 0.7 s.
    if (completionDelay <= 0) return RaiseActionCompleted();
    // Dropped with the tutorial when the player leaves the page in the meantime.
    DelayedActions::DelayAction([this] { RaiseActionCompleted(); }, completionDelay, this);
}

TutorialInteractiveCalculationPartOne::TutorialInteractiveCalculationPartOne() {
    SetStepLook({.hint = HexagonHint});
}

TutorialInteractiveCalculationPartTwo::TutorialInteractiveCalculationPartTwo() {
    SetStepLook({.hint = SignHint, .turnsHandOver = true});
}

TutorialInteractiveCalculationPartThree::TutorialInteractiveCalculationPartThree()
    : TutorialMergingHexagon("12", 0) {}

TutorialInteractiveCalculationPartFour::TutorialInteractiveCalculationPartFour() {
    // The sign and the merging hexagon before it have each turned the hand, so it already faces
    // the right way for a hexagon.
    SetStepLook({.hint = HexagonHint, .showsHandOnTheWay = false});
}

TutorialInteractiveCalculationPartFive::TutorialInteractiveCalculationPartFive() {
    SetStepLook({.hint = SignHint, .turnsHandOver = true});
}

TutorialInteractiveCalculationPartSix::TutorialInteractiveCalculationPartSix()
    : TutorialMergingHexagon("36", 0.7) {}
