#pragma once

#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// A popup with one button of its own, which is ignored while a page or popup moves.
class ActionPopup : public PopupData {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(CustomClickAnimation* actionButton MEMBER actionButton REQUIRED)

protected:
    virtual void OnAction() = 0;

    void Setup() override;

private:
    CustomClickAnimation* actionButton = nullptr;
};
