/*
 * Animates the podium places and keeps the player's own row up to date. A place remembers that its
 * data has arrived, so the animation can start on arrival or, if the place is out of view then, on
 * its next activation. The own row is filled in two steps: local name and points first, the
 * position later.
 */
#include "pages/rankings/RankingPlaces.h"

#include "framework/player/PlayerRecord.h"
#include "pages/rankings/LoadingSwap.h"
#include "services/ranking/RankingUtils.h"

namespace {

constexpr Seconds GrowDuration = 2.85;
constexpr Seconds PlayerDelay = 0.75;

} // namespace

void TopPlayerPosition::UpdatePosition(const LeaderboardEntry& entry) {
    Show(ShownPlayer::From(entry));
    dataLoaded = true;
    if (IsActive()) AnimateDataReceived();
}

void TopPlayerPosition::ResetData() {
    dataLoaded = false;
    Rewind();
}

void TopPlayerPosition::OnActivated() {
    if (dataLoaded) AnimateDataReceived();
}

void TopPlayerPosition::AnimateDataReceived() {
    Rewind();
    dataContainerCanvas->setVisible(true);
    // The fade starts 0.75 seconds into the growth and lasts as long, so the whole runs for 2.85 +
    // 0.75 = 3.6 seconds.
    Tweens::Timeline(this)
        .Insert(0, Tweens::Property(blockRect, "height", maxHeight, GrowDuration, Ease::InOutCubic))
        .Insert(PlayerDelay, Tweens::Fade(dataContainerCanvas, 1, GrowDuration, Ease::InOutCubic));
}

void TopPlayerPosition::Rewind() {
    // Stopped first, or a running animation would go on changing the height and opacity set below.
    Tweens::Kill(this);
    blockRect->setHeight(minHeight);
    dataContainerCanvas->setOpacity(0);
    dataContainerCanvas->setVisible(false);
}

void CurrentPlayerPosition::ShowBasicData(RankingStatisticsName statistic) {
    ShownPlayer local = ShownPlayer::Local();
    local.score = RankingUtils::PointsOf(PlayerRecord::Current().GetPointsData(), statistic);
    Show(local);
    ResetPlayer();
}

void CurrentPlayerPosition::UpdatePosition(const LeaderboardEntry& entry) {
    // Starts from what is already shown, so only the position changes and the local points stay.
    ShownPlayer placed = Player();
    // Entries count from 0 and the row from 1: position 0 is shown as 1.
    placed.position = entry.position + 1;
    Show(placed);
    LoadingSwap::FadeToData(loadingAnimation, positionText);
}

void CurrentPlayerPosition::ResetPlayer() { LoadingSwap::ShowLoading(loadingAnimation, positionText); }
