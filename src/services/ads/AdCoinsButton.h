#pragma once

#include "services/ads/AdsManager.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Pays coins for a watched ad, as often as the player likes.
class AdCoinsButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showPlusSign MEMBER showPlusSign)
    Q_PROPERTY(QQuickItem* rewardText MEMBER rewardText REQUIRED)
    Q_PROPERTY(AdPlacementName placementName MEMBER placementName REQUIRED)

protected:
    void Setup() override;
    void OnClickAction() override;

private:
    bool showPlusSign = true;
    QQuickItem* rewardText = nullptr;
    AdPlacementName placementName = AdPlacementName::GetMoreCoinsPopup;
};
