#pragma once

#include "framework/Singleton.h"

SCENE_ENUM(BadgeName, BackArrow, Hamburger, Challenges, UpdateAvailable, Roulette, Ranking, SendPuzzles,
           DailyPuzzle);

SCENE_ENUM(BadgePlace, SideNavigation, HomePage, BackArrow, Hamburger);

/// A red counter that tells the player that something waits. It shows only above 0.
class BadgeNotification : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BadgeName badgeName MEMBER badgeName REQUIRED)
    Q_PROPERTY(BadgePlace badgePlace MEMBER badgePlace REQUIRED)
    Q_PROPERTY(QQuickItem* countText MEMBER countText REQUIRED)

public:
    BadgeNotification() { setVisible(false); }

    BadgeName Name() const { return badgeName; }
    BadgePlace Place() const { return badgePlace; }
    bool CanDecrease() const { return notificationValue > 0; }

    void IncreaseValue(int value);
    void DecreaseValue(int value);

private:
    BadgeName badgeName = BadgeName::BackArrow;
    BadgePlace badgePlace = BadgePlace::BackArrow;
    int notificationValue = 0;
    QQuickItem* countText = nullptr;
};

/// Counts on the badge of one entry, and keeps the sums on the menu buttons and back arrows in step.
/// Nothing is saved: whoever feeds a badge counts again at every launch.
class BadgeManager : public Singleton<BadgeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void IncreaseNotifications(BadgeName badgeName, int value);
    /// Does nothing when the entry's badge is at 0.
    void DecreaseNotifications(BadgeName badgeName, int value);
};
