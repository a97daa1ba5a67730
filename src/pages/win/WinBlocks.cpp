/*
 * Fills and animates the blocks that follow a solved puzzle: coins, the month's progress, points
 * with challenges, and a plain message. The coins and daily blocks end by fading out and then
 * running their callback, which carries the sequence on; the other two only show their content.
 * Blocks are reused, so tweens and values of an earlier showing are reset where a block animates.
 * Player data comes through services that may be absent, hence the Exists checks.
 */
#include "pages/win/WinBlocks.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/player/ChallengeBoard.h"
#include "framework/player/DailySelection.h"
#include "framework/player/PlayerRecord.h"
#include "framework/utility/ListExtensions.h"
#include "shell/notices/AlertsManager.h"

namespace {

constexpr auto BlockEase = QEasingCurve::InOutCubic;
constexpr Seconds FadeInDuration = 0.4;
constexpr Seconds FadeOutDuration = 0.6;
constexpr Seconds TrophyDuration = 1.2;
/// The coins won spring into view.
constexpr double CoinsStartScale = 0.6;
constexpr Seconds CoinsPopDuration = 0.45;

/// Shows the block, fading it in or at once.
void Show(QQuickItem* block, bool fade) {
    // A fade left from an earlier showing would keep changing the opacity set below.
    Tweens::Kill(block);
    Scene::SetActive(block, true);
    block->setOpacity(fade ? 0 : 1);
    if (fade) Tweens::Fade(block, 1, FadeInDuration, BlockEase);
}

} // namespace

void ComponentWinCoins::Initialise(int reward, Action completeCallback) {
    clickCallback = std::move(completeCallback);
    Show(this, false);
    winCoinsReward = reward;
    Graphic::SetNumber(coinsText, winCoinsReward);
    coinsText->setScale(CoinsStartScale);
    // Starts after 0.2 seconds, and OutBack grows the number slightly past full size before it
    // settles.
    Tweens::Scale(coinsText, 1, CoinsPopDuration, QEasingCurve::OutBack).SetDelay(FadeInDuration / 2);
    claim->Offer([this](int multiplier) { Pay(multiplier); });
}

void ComponentWinCoins::Pay(int multiplier) {
    // The reward is zeroed before it is granted, so a second call cannot pay the same coins again.
    GrantOwedCoins(std::exchange(winCoinsReward, 0), multiplier);
    AnimateDisable();
}

void ComponentWinCoins::AnimateDisable() {
    // An ad's reward may arrive after the page was left; the coins are paid, but nothing follows.
    if (!IsActive()) return;
    Tweens::FadeOut(this, FadeOutDuration, BlockEase, [this] {
        // Emptied before it runs, so the callback runs once and may set up this block again
        // without losing the new callback.
        if (clickCallback) std::exchange(clickCallback, {})();
    });
}

void ComponentDailyPuzzleCompleted::Initialise(Action callback, bool fadeEntryAnimation) {
    // With no daily selection the block is skipped and the sequence goes on at once, so the
    // callback must be set.
    if (!DailySelection::Exists()) return callback();

    SetFill(0);
    Scene::SetActive(this, true);
    // The member's address and the one after it serve as ids, for the fill and the entry fade.
    // Both tweens are stopped, or an earlier run could still move the bar or run its callback.
    Tweens::KillById(&_animationId);
    Tweens::KillById(&_animationId + 1);
    Tweens::Kill(this);

    const MonthProgress month = DailySelection::Current().SolvedMonthlyData();
    // A month without a picture of its own keeps the cup.
    if (!month.trophy.isEmpty()) trophyImage->setProperty("source", month.trophy);
    Graphic::SetText(monthText, month.localizedDate);
    Graphic::SetText(monthProgressText, month.TextProgress());
    // The bar is raised to MinimumFill in a month with little progress, while the text keeps the
    // real count.
    const double target = std::max(month.ProgressValue(), MinimumFill);

    if (fadeEntryAnimation) {
        setOpacity(0);
        // The callback is captured by copy because the tween outlives this call.
        Tweens::Fade(this, 1, FadeInDuration, BlockEase).SetId(&_animationId + 1).OnComplete([=, this] {
            AnimateTrophy(0, target, callback, true);
        });
    } else {
        setOpacity(1);
        AnimateTrophy(0, target, callback, false);
    }
}

// Fills the bar, then fades the block out and runs the callback. With `fadeEntryAnimation` the
// block's own fade has just finished, so filling starts at once; otherwise it waits for the time
// of a page entry.
void ComponentDailyPuzzleCompleted::AnimateTrophy(double from, double to, Action callback,
                                                  bool fadeEntryAnimation) {
    Tweens::Value(this, from, to, TrophyDuration, BlockEase, [this](double fill) { SetFill(fill); })
        .SetId(&_animationId)
        .SetDelay(fadeEntryAnimation ? 0 : AnimationData::Navigation::EntryDuration)
        .OnComplete([this, callback] { Tweens::FadeOut(this, FadeOutDuration, BlockEase, callback); });
}

void ComponentDailyPuzzleCompleted::SetFill(double fill) { fillImage->setProperty("fill", fill); }

void ComponentNewPuzzleCompleted::Initialise(PuzzleDifficulty difficulty, bool skipUsed,
                                             bool fadeEntryAnimation) {
    Show(this, fadeEntryAnimation);
    Graphic::SetText(topText, ListExtensions::GetRandom(skipUsed ? puzzleCompletedSkipUsedLocalizedTexts
                                                                 : puzzleCompletedLocalizedTexts));
    Graphic::SetText(wonPointsText, '+' + QString::number(PlayerRecord::PointsFor(difficulty, skipUsed)));
    // The points won need no record, but the total does and reads 0 without one.
    Graphic::SetNumber(totalPointsText, PlayerRecord::Exists() ? PlayerRecord::Current().TotalPoints() : 0);
    ShowChallenges();
}

void ComponentNewPuzzleCompleted::ShowChallenges() {
    // Until the challenges page is in the scene there are no slots to count.
    const bool hasChallenges = ChallengeBoard::Exists();
    Scene::SetActive(challengesRow, hasChallenges);
    const int unclaimed = hasChallenges ? ChallengeBoard::Current().UnclaimedChallenges() : 0;
    if (hasChallenges) {
        const ChallengeBoard& board = ChallengeBoard::Current();
        Graphic::SetText(challengesProgressText,
                         QString("%1/%2").arg(board.ClaimedChallenges()).arg(board.TotalChallenges()));
    }
    // Without a board `unclaimed` is 0, which hides the badge and selects the preview label.
    Scene::SetActive(challengesBadge, unclaimed > 0);
    Graphic::SetNumber(challengesBadgeText, unclaimed);
    Graphic::SetText(challengesButtonText, unclaimed > 0 ? claimLabel : previewLabel);
}

// This block appears at once and leaves its opacity as it is.
void ComponentLevelsCompleted::Initialise() {
    Scene::SetActive(this, true);
    Graphic::SetText(topText, ListExtensions::GetRandom(puzzleCompletedLocalizedTexts));
}
