#pragma once

#include "tutorials/interactive/BaseTutorialHexagon.h"
#include "tutorials/interactive/BaseTutorialSign.h"

// The six taps of the InteractiveCalculation tutorial, in their order: a hexagon, a sign and a second
// hexagon, onto which the first one flies, twice.

/// A tap that leads to a merge: the hexagon before it flies onto this one, which shows the result.
class TutorialMergingHexagon : public BaseTutorialHexagon {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(BaseTutorialSign* previousSign MEMBER previousSign REQUIRED)
    Q_PROPERTY(BaseTutorialHexagon* previousHexagon MEMBER previousHexagon REQUIRED)

protected:
    TutorialMergingHexagon(QString result, Seconds completionDelay);

    void OnTapped() override;

private:
    void Merged();

    BaseTutorialSign* previousSign = nullptr;
    BaseTutorialHexagon* previousHexagon = nullptr;
    QString result;
    Seconds completionDelay;
};

/// The first hexagon. It comes armed from the template and beckons from the start.
class TutorialInteractiveCalculationPartOne : public BaseTutorialHexagon {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartOne();
};

class TutorialInteractiveCalculationPartTwo : public BaseTutorialSign {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartTwo();
};

/// Takes the first hexagon and shows "12".
class TutorialInteractiveCalculationPartThree : public TutorialMergingHexagon {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartThree();
};

/// The first tap of the second panel, which is still hidden when this step is armed.
class TutorialInteractiveCalculationPartFour : public BaseTutorialHexagon {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartFour();
};

class TutorialInteractiveCalculationPartFive : public BaseTutorialSign {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartFive();
};

/// Shows "36", and leaves the player a moment to see it before the tutorial ends.
class TutorialInteractiveCalculationPartSix : public TutorialMergingHexagon {
    Q_OBJECT
    QML_ELEMENT

public:
    TutorialInteractiveCalculationPartSix();
};
