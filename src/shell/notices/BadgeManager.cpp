/*
 * Changes the counter of one entry and, by the same amount, the counters that sum it up.
 * `EntryAndSums` picks the badges afresh from the scene at each call, and each badge then updates
 * its own number and visibility.
 */
#include "shell/notices/BadgeManager.h"

#include "engine/Graphic.h"
#include "framework/utility/ListExtensions.h"

namespace {

/// The badge of an entry, followed by every badge whose sum includes it.
QList<BadgeNotification*> EntryAndSums(BadgeName badgeName) {
    const QList<BadgeNotification*> all = Scene::FindAll<BadgeNotification>();
    BadgeNotification* entry = ListExtensions::FirstWith(all, &BadgeNotification::Name, badgeName);
    if (!entry) throw std::out_of_range("The scene has no badge " + NameOf(badgeName).toStdString());

    // The entry has to stay first, since `DecreaseNotifications` reads it from there.
    QList<BadgeNotification*> badges{entry};
    // An entry in the side menu counts on the hamburger and the back arrows, one on the home page
    // on the back arrows only.
    const bool isInMenu = entry->Place() == BadgePlace::SideNavigation;
    std::ranges::copy_if(all, std::back_inserter(badges), [isInMenu](const BadgeNotification* badge) {
        return badge->Name() == BadgeName::BackArrow || (isInMenu && badge->Name() == BadgeName::Hamburger);
    });
    return badges;
}

} // namespace

void BadgeNotification::IncreaseValue(int value) {
    notificationValue += value;
    Graphic::SetNumber(countText, notificationValue);
    // Only a decrease hides a badge, so that one that the scene shows stays until it is lowered.
    if (notificationValue > 0) SetActive(true);
}

void BadgeNotification::DecreaseValue(int value) {
    notificationValue -= value;
    // The text is left alone when the badge is about to hide: going from 2 to 0, it still holds
    // the 2.
    if (notificationValue > 0) Graphic::SetNumber(countText, notificationValue);
    SetActive(notificationValue > 0);
}

void BadgeManager::IncreaseNotifications(BadgeName badgeName, int value) {
    for (BadgeNotification* badge : EntryAndSums(badgeName)) badge->IncreaseValue(value);
}

void BadgeManager::DecreaseNotifications(BadgeName badgeName, int value) {
    const QList<BadgeNotification*> badges = EntryAndSums(badgeName);
    // The entry alone decides. Were the sums lowered while it is at 0, they would lose counts that
    // belong to other entries.
    if (!badges.first()->CanDecrease()) return;
    for (BadgeNotification* badge : badges) badge->DecreaseValue(value);
}
