/*
 * Drives a puzzle from activation to completion for whichever mode derives from it. Activation
 * either resumes a puzzle or fetches one, and both ways meet in OnPuzzleLoaded, which starts the
 * timer before the display reads its value. Completion runs through FinishPuzzle, at once for a
 * skip or after a delay for a solve, and leads to the win page or to the next load. The completed
 * flag and the optional handles keep each of these steps from happening twice.
 */
#include "gameplay/PlayManager.h"

#include "framework/GlobalEvents.h"
#include "framework/player/MatchLength.h"
#include "framework/puzzle/GameManager.h"
#include "framework/puzzle/PuzzleTraits.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "gameplay/play/PlayTopElements.h"
#include "shell/InputGuard.h"

namespace {

constexpr int MaxLoadRetries = 3;
constexpr Seconds RetryTimer = 1;

/// A page change asked for during a transition is dropped, and the player would miss the reward.
void MoveToWinPage() {
    NavigationManager& navigation = NavigationManager::Instance();
    if (!navigation.IsAnimating()) return navigation.MoveTo(PageName::Win);
    // The function passes itself as the delayed action, so it checks for a running animation again
    // when its turn comes.
    DelayedActions::DelayUntilFalse(MoveToWinPage, [&navigation] { return navigation.IsAnimating(); });
}

} // namespace

PlayManager::PlayManager() { setVisible(false); }

bool PlayManager::IsAnyPuzzleInPlay() {
    return std::ranges::any_of(Scene::FindAll<PlayManager>(), [](const PlayManager* manager) {
        // A manager keeps its puzzle while its page is closed, so holding one is not enough: it
        // must also be active.
        return manager->IsActive() && manager->puzzleData && !manager->isPuzzleCompleted;
    });
}

bool PlayManager::IsCategoryPlayable(PuzzleCategory category) const {
    return playableCategories.contains(category);
}

bool PlayManager::AcceptsInput() const {
    return puzzleData && !isPuzzleCompleted && !IsPageOrPopupAnimating();
}

void PlayManager::PuzzleCompleted(bool levelSkipped) {
    // PuzzleSolved sets the same flag, so a skip that arrives during the delay of a solve does
    // nothing.
    if (!puzzleData || std::exchange(isPuzzleCompleted, true)) return;
    FinishPuzzle(levelSkipped);
}

void PlayManager::PuzzleSolved(Seconds delay, Timebase timebase) {
    if (!puzzleData || std::exchange(isPuzzleCompleted, true)) return;
    // While this handle is set, a completion is owed. FinishSolvedPuzzle settles it, called either
    // by the schedule or by OnDeactivated, whichever comes first.
    pendingCompletion =
        Scheduler::Current().After(timebase, delay, nullptr, [this] { FinishSolvedPuzzle(); });
}

void PlayManager::OnActivated() {
    if (!playTopElements) playTopElements = Scene::FindFirst<PlayTopElements>(parentItem());
    ListenWhileActive(GlobalEvents::GamePlay::OnSkipConfirmed, this, [this] { PuzzleCompleted(true); });
    ListenWhileActive(GlobalEvents::GamePlay::OnTimerToggled, this, &PlayManager::OnTimerToggled);
    TryResume() ? OnPuzzleLoaded(true) : LoadNewPuzzle();
}

void PlayManager::OnDeactivated() {
    StopTimer();
    // A retry left running would load a puzzle into a closed page.
    pendingRetry.Kill();
    // The solve must be credited while the selection is still this puzzle's.
    FinishSolvedPuzzle();
}

void PlayManager::OnPuzzleLoaded(bool isResume) {
    // For multiplayer, TryResume reports success without looking at the held puzzle, so there may
    // be none yet.
    if (!puzzleData) return;
    isPuzzleCompleted = false;
    StartTimer(isResume);
    DisplayData(isResume);
}

void PlayManager::DisplayData(bool) {
    playTopElements->SetData(gamePlayType, puzzleData->Difficulty(), secondsValue, puzzleIndex,
                             puzzleData->Author());
    GlobalEvents::GamePlay::PuzzleDisplayed();
}

bool PlayManager::TryResume() {
    GameManager& game = GameManager::Instance();
    if (game.PlayType() == GamePlayType::Level) return HoldsSelectedLevel();
    if (game.PlayType() == GamePlayType::Multiplayer) {
        gamePlayType = GamePlayType::Multiplayer;
        return true;
    }

    const PuzzlePtr parked =
        game.PlayType() == GamePlayType::Endless ? game.EndlessPuzzle() : game.DailyPuzzle();
    // The cast behind this check also fails for null, so an empty parking place and a puzzle of
    // another mode both lead to a fresh load.
    if (!IsOwnKind(parked)) return false;
    game.UpdatePuzzleData(parked);
    Hold(parked);
    return true;
}

bool PlayManager::HoldsSelectedLevel() const {
    const GameManager& game = GameManager::Instance();
    // A completed level does not count as held, so selecting it again loads it anew.
    return puzzleData && gamePlayType == GamePlayType::Level && !isPuzzleCompleted &&
           puzzleIndex == game.PuzzleIndex() && puzzleData->Category() == game.Category() &&
           puzzleData->Difficulty() == game.Difficulty() &&
           !puzzleData->IsDataDifferent(game.PuzzleData().get());
}

void PlayManager::LoadNewPuzzle() {
    // Whatever was held is not what the player chose, and must not be played or skipped if the load fails.
    puzzleData = nullptr;
    // Three failed fetches bring the counter to 3, and the call scheduled after the third one
    // stops here. A successful fetch resets the count.
    if (currentLoadRetries >= MaxLoadRetries) return Log::Error("Max retries reached for loading puzzle.");

    const PuzzlePtr puzzle = FetchNewPuzzle();
    if (!puzzle) return RetryLoadLater();

    currentLoadRetries = 0;
    // The play type must be taken over before OnPuzzleLoaded, because StartTimer chooses the
    // starting time by it.
    Hold(puzzle);
    OnPuzzleLoaded(false);
    GlobalEvents::GamePlay::DistinctPuzzleLoaded();
}

void PlayManager::RetryLoadLater() {
    Log::Warning("Failed to load puzzle. Retrying...");
    AnalyticsServices::SendEvent("PuzzleFailToLoad", "PuzzleData", {{"RetryCounter", ++currentLoadRetries}});
    pendingRetry = Scheduler::Current().After(Timebase::Game, RetryTimer, this, [this] { LoadNewPuzzle(); });
}

void PlayManager::Hold(const PuzzlePtr& puzzle) {
    puzzleData = puzzle;
    gamePlayType = GameManager::Instance().PlayType();
    puzzleIndex = GameManager::Instance().PuzzleIndex();
}

void PlayManager::StartTimer(bool isResume) {
    const auto* endless = dynamic_cast<const IEndlessProperties*>(puzzleData.get());
    if (gamePlayType == GamePlayType::Multiplayer) {
        // Tick subtracts before it shows the value: for a match of 60 seconds the count starts at
        // 61 and the first tick shows 60.
        secondsValue = MatchLength::SecondsDuration() + 1;
    } else if (endless && gamePlayType != GamePlayType::Level) {
        secondsValue = endless->CurrentTime();
    } else if (!isResume) {
        // A resumed puzzle that gets here keeps the seconds that this manager has already counted.
        secondsValue = 0;
    }
    // RunTimer leaves an existing routine alone, so the old one is stopped first and the new
    // puzzle begins with a full second.
    StopTimer();
    RunTimer();
}

void PlayManager::OnTimerToggled(bool isOn) {
    if (gamePlayType == GamePlayType::Multiplayer || !puzzleData || isPuzzleCompleted) return;
    isOn ? RunTimer() : StopTimer();
}

void PlayManager::RunTimer() {
    if (!timerRoutine) timerRoutine = Scheduler::Current().Every(Timebase::Real, 1, this, [this] { Tick(); });
}

void PlayManager::StopTimer() {
    if (timerRoutine) std::exchange(timerRoutine, {})->Kill();
}

void PlayManager::Tick() {
    const bool countsDown = gamePlayType == GamePlayType::Multiplayer;
    secondsValue += countsDown ? -1 : 1;
    playTopElements->UpdateTimer(secondsValue);

    if (countsDown) {
        // Reaching zero only stops the clock. The puzzle is not completed here.
        if (secondsValue <= 0) StopTimer();
    } else if (auto* endless = dynamic_cast<IEndlessProperties*>(puzzleData.get())) {
        // The time is written to the record at each tick, which is where StartTimer finds it when
        // an endless or daily puzzle is resumed.
        endless->SetCurrentTime(secondsValue);
    }
}

void PlayManager::FinishSolvedPuzzle() {
    if (!pendingCompletion) return;
    std::exchange(pendingCompletion, {})->Kill();
    FinishPuzzle(false);
}

void PlayManager::FinishPuzzle(bool levelSkipped) {
    StopTimer();
    GameManager& game = GameManager::Instance();
    // Asked first, because a listener advances the level progress.
    const bool isNewPuzzle = game.IsNewPuzzleSelected();
    GlobalEvents::GamePlay::PuzzleCompleted(secondsValue, levelSkipped, isNewPuzzle);

    // The level index is advanced only when the selection is not a new puzzle. Otherwise
    // multiplayer alone plays on.
    const bool playsOn =
        isNewPuzzle ? gamePlayType == GamePlayType::Multiplayer : game.TryIncreaseLevelIndex();
    if (!playsOn) {
        MoveToWinPage();
    } else if (IsActive()) {
        LoadNewPuzzle();
    }
}
