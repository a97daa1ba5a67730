/*
 * Records each completed puzzle as it is announced, then plays the blocks of the win page when the
 * page is activated. `PuzzleCompleted` only stores the outcome; `Show` later picks the first block
 * from it. Where another block must wait, the block before it gets a callback that starts it, so
 * the order lives in `Show` and `InitialisePages`. The base elements come last on each route, and
 * the offer of notifications follows them.
 */
#include "pages/win/WinPage.h"

#include "economy/CoinsWallet.h"
#include "economy/MonetizationManager.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/GlobalEvents.h"
#include "framework/puzzle/GameManager.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/DelayedActions.h"
#include "services/notifications/NotificationsManager.h"
#include "services/ranking/RankingManager.h"
#include "shell/navigation/NavigationManager.h"

namespace {

using AnimationData::Navigation::EntryDuration;

constexpr Seconds BaseElementsFadeDuration = 0.4;

bool IsNavigating() { return NavigationManager::Instance().IsAnimating(); }

} // namespace

void WinPage::PuzzleCompleted(GamePlayType type, PuzzleCategory, PuzzleDifficulty puzzleDifficulty, Seconds,
                              bool isSkipUsed, bool isFirstTimeSolved) {
    isNewPuzzle = isFirstTimeSolved;
    skipUsed = isSkipUsed;
    // Owed from now on, so that a game killed before the coins are taken pays them at its next launch.
    if (isNewPuzzle && !skipUsed) {
        winReward = MonetizationManager::Instance().WinReward();
        CoinsWallet::Instance().Owe(winReward);
    }
    gamePlayType = type;
    difficulty = puzzleDifficulty;
    // One signal serves both `difficulty` and `skipUsed`, so it is raised only after both are set;
    // a binding would otherwise read a new value beside an old one.
    emit CompletionChanged();
}

void WinPage::StartInit() {
    GlobalEvents::GamePlay::OnPuzzleCompleted.Subscribe(this, [this](const auto& completion) {
        PuzzleCompleted(completion.type, completion.category, completion.difficulty, completion.time,
                        completion.skipUsed, completion.isNewPuzzle);
    });
}

void WinPage::OnActivated() {
    PageData::OnActivated();
    // The first block starts a third of the way into the entry duration, not at its end.
    DelayedActions::DelayAction([this] { Show(); }, EntryDuration / 3, this);
    difficultyOrchestrator->Initialise([this] { DisableStars(); });
    RankingManager::Instance().SendData();
}

void WinPage::OnDeactivated() {
    for (QQuickItem* block : std::initializer_list<QQuickItem*>{
             levelsCompleted, newPuzzleCompleted, dailyPuzzleCompleted, winCoins, baseElements}) {
        // Tweens are stopped before hiding, so that none goes on changing a block that the next
        // showing uses again.
        Tweens::Kill(block);
        Scene::SetActive(block, false);
    }
    baseElements->setOpacity(0);
    for (QQuickItem* look : {starsFx, newGameButton, homeStroke, homeFill}) Scene::SetActive(look, false);
    Scene::SetActive(difficultyOrchestrator, false);
}

void WinPage::Show() {
    SetButtons();
    Scene::SetActive(starsFx, true);
    AudioManager::Instance().PlaySound(SoundName::WinPage);

    if (!isNewPuzzle) {
        levelsCompleted->Initialise();
        InitialiseBaseElements(false);
    } else if (skipUsed) {
        InitialisePages(false);
    } else {
        // `std::exchange` hands over the coins and clears the field: with 20 owed, the block gets
        // 20, and another showing of the same solve gets 0.
        winCoins->Initialise(std::exchange(winReward, 0), [this] { InitialisePages(true); });
    }
}

void WinPage::SetButtons() {
    const bool canContinue = GameManager::Instance().CanContinueGamePlay();
    Scene::SetActive(newGameButton, canContinue);
    Scene::SetActive(homeStroke, canContinue);
    Scene::SetActive(homeFill, !canContinue);
    // Done here and not with the block's `Initialise`, because a replayed level skips that block.
    newPuzzleCompleted->ShowChallenges();
}

// `fade` tells whether another block came before. After the trophy the answer is yes in either
// case, hence the fixed `true` in the callback.
void WinPage::InitialisePages(bool fade) {
    if (gamePlayType == GamePlayType::DailyPuzzle) {
        dailyPuzzleCompleted->Initialise(
            [this] {
                newPuzzleCompleted->Initialise(difficulty, skipUsed, true);
                InitialiseBaseElements(true);
            },
            fade);
    } else {
        newPuzzleCompleted->Initialise(difficulty, skipUsed, fade);
        InitialiseBaseElements(fade);
    }
}

void WinPage::InitialiseBaseElements(bool fade) {
    Tweens::Kill(baseElements);
    Scene::SetActive(baseElements, true);
    if (fade) {
        baseElements->setOpacity(0);
        Tweens::Fade(baseElements, 1, BaseElementsFadeDuration, QEasingCurve::InOutCubic).OnComplete([this] {
            OfferNotifications(0);
        });
    } else {
        baseElements->setOpacity(1);
        // Without a fade this runs straight from `Show`, so the offer comes at 1/3 + 1 = 4/3 of
        // `EntryDuration` after activation, clear of the page's entry.
        OfferNotifications(EntryDuration);
    }
}

void WinPage::OfferNotifications(Seconds delay) {
    if (!NotificationsManager::Instance().CanShowNotificationsRequest()) return;
    const auto offer = [] { NotificationsManager::Instance().ShowNotificationRequest(); };
    delay > 0 ? DelayedActions::DelayAction(offer, delay, this) : offer();
}

void WinPage::DisableStars() { Scene::SetActive(starsFx, false); }

void WinPage::Button_NewGame() {
    // Taps during a page change are dropped, so a double tap cannot start a second move.
    if (IsNavigating()) return;
    switch (gamePlayType) {
        case GamePlayType::Level:
            DisableStars();
            GameManager::Instance().UpdateSelection(GamePlayType::Level);
            NavigationManager::Instance().MoveTo(PageName::Play);
            break;
        // The page stays here, and the stars are left to the `DisableStars` callback that the
        // orchestrator got in `OnActivated`.
        case GamePlayType::Endless: difficultyOrchestrator->OpenSelector(false); break;
        case GamePlayType::DailyPuzzle: LeaveFor(PageName::DailyPuzzle); break;
        case GamePlayType::Multiplayer: break;
    }
}

void WinPage::Button_Home() {
    if (!IsNavigating()) LeaveFor(PageName::Home);
}

void WinPage::Button_Challenges() {
    if (!IsNavigating()) LeaveFor(PageName::Challenges);
}

void WinPage::LeaveFor(PageName page) {
    DisableStars();
    NavigationManager::Instance().MoveTo(page);
}
