#pragma once

#include "shell/popups/PopupData.h"
#include "shell/popups/PopupPage.h"
#include "shell/widgets/CustomClickAnimation.h"

/// The menu's button for the hint or for the solution. It shows the price until that has been paid.
class HelpOffer : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* unlockedLook MEMBER unlockedLook REQUIRED)
    Q_PROPERTY(QQuickItem* priceText MEMBER priceText REQUIRED)
    Q_PROPERTY(QQuickItem* explanationText MEMBER explanationText REQUIRED)

public:
    void Show(bool isUnlocked, int price, const QString& explanation);

private:
    QQuickItem* unlockedLook = nullptr;
    QQuickItem* priceText = nullptr;
    QQuickItem* explanationText = nullptr;
};

/// Sells the current puzzle's explained hint and then its solution, and shows what has been bought.
/// Its three pages are the menu, the hint and the solution.
class NeedHelpPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HelpOffer* hintButton MEMBER hintButton REQUIRED)
    Q_PROPERTY(HelpOffer* solutionButton MEMBER solutionButton REQUIRED)

public:
    Q_INVOKABLE void Button_Hint();
    Q_INVOKABLE void Button_Solution();
    Q_INVOKABLE void Button_Back();

protected:
    void OnActivated() override;

private:
    bool IsBusy() const;
    bool PayOrCloseForCoins(int price);
    void ShowOffers();

    HelpOffer* hintButton = nullptr;
    HelpOffer* solutionButton = nullptr;
    PopupPages pages;
};
