/*
 * Lets a typed name through three gates in turn, not blank, long enough, and saved, and goes back
 * only after the last; a failure at one of them shows a warning and leaves the player on the page.
 * Avatars take another path: while the page is active, a selection is saved at once by its index.
 */
#include "pages/profile/ProfilePage.h"

#include "engine/Graphic.h"
#include "pages/profile/Avatars.h"
#include "shell/navigation/NavigationManager.h"
#include "shell/notices/AlertsManager.h"

namespace {

constexpr int ShortestName = 3;

} // namespace

void ProfilePage::Button_Save() {
    if (NavigationManager::Instance().IsAnimating()) return;
    AlertsManager& alerts = AlertsManager::Instance();
    const QString typed = usernameInput->property("text").toString();

    if (typed.trimmed().isEmpty()) return alerts.ShowAlert(AlertType::Warning, AlertTitle::UsernameMissing);
    // Counted in code points, not UTF-16 units, so an emoji stored as a surrogate pair counts as
    // one character.
    if (typed.toUcs4().size() < ShortestName) {
        return alerts.ShowAlert(AlertType::Warning, AlertTitle::UsernameTooShort,
                                AlertDescription::MinimumThreeCharacters);
    }
    if (!SaveUsername(typed)) {
        return alerts.ShowAlert(AlertType::Warning, AlertTitle::ProfileNotSaved,
                                AlertDescription::PleaseTryAgain);
    }
    alerts.ShowAlert(AlertType::Success, AlertTitle::ProfileUpdated);
    NavigationManager::Instance().MoveBack();
}

// Filled once: a name that is typed but not saved is still there on the next visit.
void ProfilePage::AwakeInit() {
    LoadProfile();
    Graphic::SetText(usernameInput, Username());
}

void ProfilePage::StartInit() {
    for (AvatarsScroll* list : Scene::FindAll<AvatarsScroll>(this)) list->Reload();
}

void ProfilePage::OnActivated() {
    PageData::OnActivated();
    ListenWhileActive(AvatarEntry::OnAvatarSelected, this, [this](int index) { SaveAvatarIndex(index); });
}
