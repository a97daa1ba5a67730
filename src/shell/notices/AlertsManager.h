#pragma once

#include "framework/Singleton.h"
#include "shell/notices/Alert.h"

SCENE_ENUM(AlertTitle, NoInternetConnection = 2, AdsAreLoading = 5, ThankYou, HintLocked, NoSpinsAvailable,
           IssueReported, UsernameMissing, UsernameTooShort, ProfileUpdated = 13, RewardGranted = 15,
           ProfileNotSaved, LinkNotOpened);

SCENE_ENUM(AlertDescription, PleaseTryAgain, ComeBackInFewHours = 3, MinimumThreeCharacters);

/// Shows the toasts that tell the player of a reward, a problem or a confirmation. They stand inside it.
class AlertsManager : public Singleton<AlertsManager> {
    Q_OBJECT
    QML_ELEMENT
    /// The localised texts, by the name of their `AlertTitle` or `AlertDescription`.
    Q_PROPERTY(QVariantMap alertTitleGroups MEMBER alertTitleGroups)
    Q_PROPERTY(QVariantMap alertDescriptionGroups MEMBER alertDescriptionGroups)

public:
    void ShowAlert(AlertType type, AlertTitle title, std::optional<AlertDescription> description = {},
                   int coinsAmount = 0);

private:
    QVariantMap alertTitleGroups;
    QVariantMap alertDescriptionGroups;
};
