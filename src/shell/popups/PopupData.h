#pragma once

#include "engine/Pointer.h"
#include "engine/Tween.h"
#include "shell/theme/ColorEngineUtils.h"

SCENE_ENUM(Popup, UpdateAvailable, GetMoreCoins, NeedHelp = 3, DailyReward, ConnectivityPopup, ResetStats,
           RateUs, RouletteReward, Language, DeleteRankingData, SkipConfirmation = 16, FeedbackContact = 18,
           ResumeGame, RequestNotifications, ChallengesReward, DivisionSign, ReportIssue, RemakeTutorial);

/// Base of every popup. It covers the screen; its first child node is the body that slides in, and a second,
/// if there is one, is the close control. Only the `PopupManager` opens and closes it.
class PopupData : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup popupName MEMBER popupName)
    Q_PROPERTY(bool canStartStopTimer MEMBER canStartStopTimer)
    Q_PROPERTY(bool canBeDestroyed MEMBER canBeDestroyed)

public:
    PopupData();

    Popup PopupName() const { return popupName; }

protected:
    virtual void ProcessEntryParameters(const QVariantList& /*parameters*/) {}
    virtual void ProcessExitParameters(const QVariantList& /*parameters*/) {}

    /// An override of either calls this one first.
    void OnCreated() override;
    void OnActivated() override;

    /// Asks the manager to close this popup, and runs `then` once it has.
    void Close(Action then = {});

private:
    friend class PopupManager;

    /// The body or the close control, with where it rests and where it waits out of sight.
    struct Part {
        Node* rect;
        double shownY;
        double hiddenY;
    };

    void AnimateEntry(Action callback, const QVariantList& parameters);
    void AnimateClose(Action callback, const QVariantList& parameters);
    Tween& FadeAndSlide(double opacity, double Part::*y);

    Popup popupName = Popup::UpdateAvailable;
    bool canStartStopTimer = true;
    bool canBeDestroyed = false;
    QList<Part> parts;
    QColor currentColor = ColorEngineUtils::DefaultColor;
};
