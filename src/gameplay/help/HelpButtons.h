#pragma once

#include "shell/widgets/CustomClickAnimation.h"

/// With a price label, it lets a click through to the mode's own hint if the wallet can pay for it. Without
/// one, it opens the help popup.
class HintButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* priceText MEMBER priceText)

protected:
    void OnCreated() override;
    void OnClickAction() override;

private:
    QQuickItem* priceText = nullptr;
};

/// Gives the puzzle up for a price, after asking if the player wants to be asked.
class SkipButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* priceText MEMBER priceText REQUIRED)

public:
    /// Takes the price and skips the puzzle in play, or offers more coins.
    static void BuySkip();

protected:
    void OnCreated() override;
    void OnClickAction() override;

private:
    QQuickItem* priceText = nullptr;
};
