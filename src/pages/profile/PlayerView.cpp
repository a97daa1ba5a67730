#include "pages/profile/PlayerView.h"

#include "framework/player/PlayerProfile.h"
#include "services/ranking/RankingManager.h"
#include "services/ranking/RankingUtils.h"

namespace {

/// More than any view has room for. The server does not bound what other players call themselves.
constexpr int LongestShownName = 64;

} // namespace

ShownPlayer ShownPlayer::Local() {
    const PlayerProfile& profile = PlayerProfile::Current();
    return {profile.Username(), profile.CurrentAvatarSprite(),
            RankingManager::Instance().CurrentFlagSprite().toString()};
}

ShownPlayer ShownPlayer::From(const LeaderboardEntry& entry) {
    const auto [username, avatarIndex] = RankingUtils::UsernameSeparator(entry.displayName);
    return {username.left(LongestShownName).simplified(),
            avatarIndex ? PlayerProfile::AvatarSprite(*avatarIndex) : QString(),
            RankingManager::FlagSprite(entry.countryCode).toString(), entry.statValue, entry.position + 1};
}

void PlayerView::Show(const ShownPlayer& newPlayer) {
    player = newPlayer;
    emit PlayerChanged();
}
