#include "framework/player/PlayerProfile.h"

#include <QRandomGenerator>

#include "framework/save/Saves.h"

using namespace SavingData::UserProfile;

const QList<AvatarDataSo>& PlayerProfile::AvatarsData() {
    using enum AvatarType;
    static const QList<AvatarDataSo> avatars{
        {"fox", Free},     {"owl", Free},     {"cat", Free},    {"panda", Free},   {"frog", Free},
        {"penguin", Free}, {"bear", Free},    {"rabbit", Free}, {"koala", Free},   {"robot", Extra},
        {"ghost", Extra},  {"planet", Extra}, {"die", Extra},   {"cactus", Extra}, {"rocket", Extra},
        {"bulb", Extra},   {"cloud", Extra},  {"star", Extra},
    };
    return avatars;
}

QString PlayerProfile::AvatarSprite(int index) {
    return "avatars/" + AvatarsData().value(index, AvatarsData().first()).uniqueIdentifier;
}

void PlayerProfile::LoadProfile() {
    Saves::TryLoad(UserDataFilename, SelectedAvatarIndexKey, avatarIndex);
    Saves::TryLoad(UserDataFilename, UsernameKey, username);
    isAvatarStandIn = Saves::IsUnread(UserDataFilename, SelectedAvatarIndexKey);
    isNameStandIn = Saves::IsUnread(UserDataFilename, UsernameKey);
    if (avatarIndex < 0 || avatarIndex >= AvatarsData().size()) avatarIndex = 0;
    // A file edited by hand may hold a name that the field would never have let through.
    if (username.size() > LongestName)
        username.truncate(LongestName - (username[LongestName].isLowSurrogate() ? 1 : 0));
    if (!username.trimmed().isEmpty()) return;
    const QString guest = "Guest" + QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
    // A name that could not be read is still there, and a guest's must not take its place.
    if (isNameStandIn) {
        username = guest;
    } else {
        SaveUsername(guest);
    }
}

// Saved even when unchanged, should the last try have failed.
bool PlayerProfile::SaveUsername(const QString& name) {
    username = name;
    isNameStandIn = false;
    return Saves::TrySave(UserDataFilename, UsernameKey, username);
}

void PlayerProfile::SaveAvatarIndex(int index) {
    isAvatarStandIn = false;
    if (std::exchange(avatarIndex, index) != index)
        Saves::TrySave(UserDataFilename, SelectedAvatarIndexKey, index);
}
