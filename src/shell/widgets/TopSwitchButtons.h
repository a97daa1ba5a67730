#pragma once

#include "shell/widgets/CustomClickAnimation.h"

/// One tab of a tab bar.
class SwitchButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* selectedImage MEMBER selectedImage REQUIRED)
    Q_PROPERTY(QQuickItem* textItem MEMBER text REQUIRED)

public:
    void Initialise(bool isSelected);
    void AnimateSelection(Action callback = {});
    void AnimateDeselection(Action callback = {});

private:
    QQuickItem* selectedImage = nullptr;
    QQuickItem* text = nullptr;
};

/// One of several panels that fade into each other.
class SwitchPanel : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialise(bool isSelected);
    void AnimateSelection(Action callback = {});
    void AnimateDeselection(Action callback = {});
};

/// A tab bar. Its tabs stand inside it, and the panels that they show stand beside it.
class TopSwitchButtons : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex MEMBER currentIndex)
    /// Raises `switchEvent` at the tap, and not when the animation ends.
    Q_PROPERTY(bool sendInstantEvent MEMBER sendInstantEvent)
    /// Carries the index of the new tab.
    Q_PROPERTY(Call* switchEvent MEMBER switchEvent)

public:
    void SetLockStatus(bool locked) { isLocked = locked; }

    /// Moves on to the tab after the current one, as the Next button of a wizard does. The last tab stays.
    Q_INVOKABLE void Next() {
        if (currentIndex + 1 < switchButtons.size()) SelectButton(currentIndex + 1);
    }

protected:
    void Setup() override;

private:
    void SelectButton(int newIndex);
    void FinishSelection(int newIndex);

    int currentIndex = 0;
    bool isAnimating = false;
    bool isLocked = false;
    bool sendInstantEvent = false;
    QList<SwitchButton*> switchButtons;
    QList<SwitchPanel*> switchPanels;
    Call* switchEvent = nullptr;
};
