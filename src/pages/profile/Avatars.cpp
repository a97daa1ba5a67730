/*
 * Shows the avatars of one type as a list and marks the player's own. The list maps its entries
 * onto a run of the shared avatar data, and a tapped entry raises an event that moves the mark.
 */
#include "pages/profile/Avatars.h"

void AvatarEntry::Initialise(int avatarIndex) {
    index = avatarIndex;
    emit SpriteChanged();
    ShowSelection(PlayerProfile::Current().AvatarIndex());
}

void AvatarEntry::OnActivated() {
    // Catches up with the profile before listening for later choices.
    ShowSelection(PlayerProfile::Current().AvatarIndex());
    ListenWhileActive(OnAvatarSelected, this, &AvatarEntry::ShowSelection);
}

void AvatarEntry::OnClickAction() {
    if (index == PlayerProfile::Current().AvatarIndex()) return;
    CustomClickAnimation::OnClickAction();
    OnAvatarSelected.Raise(index);
}

void AvatarsScroll::OnActivated() {
    // If the type starts at 10, avatar 12 is entry 2.
    const int chosen = PlayerProfile::Current().AvatarIndex() - StartingAvatarIndex();
    if (chosen >= 0 && chosen < EntryCount()) ShowEntry(chosen);
}

int AvatarsScroll::EntryCount() const {
    return static_cast<int>(
        std::ranges::count(PlayerProfile::AvatarsData(), avatarType, &AvatarDataSo::type));
}

void AvatarsScroll::FillEntry(QQuickItem* entry, int index) {
    qobject_cast<AvatarEntry*>(entry)->Initialise(StartingAvatarIndex() + index);
}

// Entries are numbered on from here, so avatars of one type must stand together in the data.
int AvatarsScroll::StartingAvatarIndex() const {
    const QList<AvatarDataSo>& avatars = PlayerProfile::AvatarsData();
    return static_cast<int>(std::ranges::find(avatars, avatarType, &AvatarDataSo::type) - avatars.begin());
}
