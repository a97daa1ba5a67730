#pragma once

#include "framework/save/SavingData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Opens the maker's page on a social platform, and pays the first time.
class SocialMediaButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SocialPlatform platform MEMBER platform REQUIRED)
    /// Gets the reward while that is still to be had, and an empty text afterwards.
    Q_PROPERTY(QQuickItem* rewardValueText MEMBER rewardValueText REQUIRED)

protected:
    void OnActivated() override { ShowReward(); }
    void OnClickAction() override;

private:
    void ShowReward();

    SocialPlatform platform = SocialPlatform::Facebook;
    QQuickItem* rewardValueText = nullptr;
};
