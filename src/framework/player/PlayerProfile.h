#pragma once

#include <QList>

#include "engine/Ambient.h"
#include "engine/SceneEnum.h"

/// In which of the profile page's two lists an avatar stands. All are free to choose.
SCENE_ENUM(AvatarType, Free, Extra);

struct AvatarDataSo {
    QString uniqueIdentifier;
    AvatarType type;
};

/// The player's name and avatar. The profile page derives from this.
class PlayerProfile : public Ambient<PlayerProfile> {
public:
    /// In characters, as the name field counts them.
    static constexpr int LongestName = 20;

    /// The free ones first. Saves and other players refer to them by position, so only ever append.
    static const QList<AvatarDataSo>& AvatarsData();
    /// The art of an avatar. An index from outside may be anything, and then gives the first.
    static QString AvatarSprite(int index);

    const QString& Username() const { return username; }
    int AvatarIndex() const { return avatarIndex; }
    /// False while the name or the avatar could not be read and the player has not chosen another: what the
    /// game shows then only stands in for them.
    bool IsKnown() const { return !isNameStandIn && !isAvatarStandIn; }
    QString CurrentAvatarSprite() const { return AvatarSprite(avatarIndex); }

protected:
    /// A player without a name gets one.
    void LoadProfile();
    /// Answers whether the name is saved, or kept to be saved once it can be.
    bool SaveUsername(const QString& name);
    void SaveAvatarIndex(int index);

private:
    int avatarIndex = 0;
    QString username;
    bool isNameStandIn = false;
    bool isAvatarStandIn = false;
};
