#pragma once

#include "engine/Basics.h"
#include "engine/Node.h"

class SwitchPanel;

/// Walks the player through a tutorial's panels, one at a time, and ends the tutorial after the last or
/// when the player skips it.
///
/// It stands at the root of a tutorial's template. Every `SwitchPanel` below it is a panel, in the order of
/// the scene; the steps on a panel wire their completions to `TutorialPartCompleted`.
class TutorialOrchestrator : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `completeCallback` runs first when the tutorial ends, however it ends.
    void Initialise(Action completeCallback);

    int CurrentIndex() const { return currentIndex; }

    /// Moves on to the next panel, or ends the tutorial on the last one.
    Q_INVOKABLE void TutorialPartCompleted();

private:
    void ConnectSkipButton();
    void ShowNextPanel();
    void TutorialCompleted(bool skipUsed);

    bool isAnimating = false;
    int currentIndex = 0;
    QColor currentColor;
    Action completeCallback;
    QList<SwitchPanel*> availablePanels;
};
