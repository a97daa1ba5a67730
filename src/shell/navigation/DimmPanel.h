#pragma once

#include "engine/Tween.h"
#include "shell/widgets/PlainButton.h"

/// The shade between the side menu and the page.
class DimmPanel : public PlainButton {
    Q_OBJECT
    QML_ELEMENT

public:
    DimmPanel();

    void AnimateEntry(Seconds duration, Ease ease);
    void AnimateExit(Seconds duration, Ease ease);
    /// From 0, clear, to 1, fully shaded.
    void UpdateAlpha(double percentage);
    void AssignButton(Action callback) { onClick.Subscribe(this, std::move(callback)); }
};
