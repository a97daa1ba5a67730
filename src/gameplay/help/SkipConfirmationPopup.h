#pragma once

#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Names the price of a skip, and asks before taking it.
class SkipConfirmationPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* priceText MEMBER priceText REQUIRED)
    Q_PROPERTY(CustomClickAnimation* yesButton MEMBER yesButton REQUIRED)

protected:
    void Setup() override;
    void OnActivated() override;

private:
    QQuickItem* priceText = nullptr;
    CustomClickAnimation* yesButton = nullptr;
};
