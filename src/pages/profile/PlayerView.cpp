#include "pages/profile/PlayerView.h"

#include "framework/player/PlayerProfile.h"
#include "services/ranking/RankingManager.h"
#include "services/ranking/RankingUtils.h"

namespace {

/// More than any view has room for. The server does not bound what other players call themselves.
constexpr int LongestShownName = 64;

/// The name without the characters that tell text which way to run, with which a name would read otherwise
/// than it is written: an override shows "\u202Eevil.exe" as "exe.live". Letters keep their own direction.
QString AsWritten(QString name) {
    name.removeIf([](QChar character) {
        switch (character.direction()) {
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI: return true;
            default: return character == u'\u200E' || character == u'\u200F' || character == u'\u061C';
        }
    });
    return name;
}

} // namespace

ShownPlayer ShownPlayer::Local() {
    const PlayerProfile& profile = PlayerProfile::Current();
    return {profile.Username(), profile.CurrentAvatarSprite(),
            RankingManager::Instance().CurrentFlagSprite().toString()};
}

ShownPlayer ShownPlayer::From(const LeaderboardEntry& entry) {
    const auto [username, avatarIndex] = RankingUtils::UsernameSeparator(entry.displayName);
    // The marks are taken out first, or a name could spend all its room on them and show nothing.
    return {AsWritten(username).left(LongestShownName).simplified(),
            avatarIndex ? PlayerProfile::AvatarSprite(*avatarIndex) : QString(),
            RankingManager::FlagSprite(entry.countryCode).toString(), entry.statValue, entry.position + 1};
}

void PlayerView::Show(const ShownPlayer& newPlayer) {
    player = newPlayer;
    player.username = AsWritten(player.username);
    emit PlayerChanged();
}
