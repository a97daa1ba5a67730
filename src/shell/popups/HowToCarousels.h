#pragma once

#include "shell/popups/PopupPage.h"
#include "shell/widgets/PlainButton.h"
#include "shell/widgets/ScrollDots.h"

/// The general how-to carousel: the popup pages inside it, turned by a back and a continue button.
class PuzzleTutorialPopup : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlainButton* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<PlainButton> continueButtons READ ContinueButtons)
    Q_PROPERTY(ScrollDots* scrollDots MEMBER scrollDots REQUIRED)

protected:
    void OnCreated() override;

private:
    QQmlListProperty<PlainButton> ContinueButtons() { return {this, &continueButtons}; }
    void Turn(int step);

    PlainButton* backButton = nullptr;
    QList<PlainButton*> continueButtons;
    ScrollDots* scrollDots = nullptr;
    PopupPages pages;
};

/// The matchstick mode's how-to carousel, which behaves just the same.
class SticksTutorialPopup : public PuzzleTutorialPopup {
    Q_OBJECT
    QML_ELEMENT
};
