/*
 * Raises the events that the rest of the program listens to. The puzzle functions read the current
 * selection from `GameManager` at the moment of the call, and some of them then send an analytics
 * event through `Report`. The ranking functions pass their arguments on unchanged.
 */
#include "framework/GlobalEvents.h"

#include "framework/puzzle/GameManager.h"
#include "framework/services/AnalyticsServices.h"

namespace GlobalEvents {

namespace {

void RaiseWithSelection(const Event<GamePlayType, PuzzleDifficulty>& event) {
    event.Raise(GameManager::Instance().PlayType(), GameManager::Instance().Difficulty());
}

void Report(const QString& eventName, const AnalyticsValues& values = {}) {
    AnalyticsServices::SendEvent(eventName, "PuzzleData", values);
}

QString ClockText(Seconds time) {
    constexpr qint64 MillisecondsPerDay = 24 * 60 * 60 * 1000;
    // `QTime` holds less than a day, so whole days are dropped: 90061.5 s becomes 01:01:01. The
    // remainder is taken in 64 bits, before the cast could overflow.
    const int timeOfDay = static_cast<int>(qRound64(time * 1000) % MillisecondsPerDay);
    return QTime::fromMSecsSinceStartOfDay(timeOfDay).toString("HH:mm:ss");
}

} // namespace

void GamePlay::PuzzleCompleted(Seconds time, bool skipUsed, bool isNewPuzzle) {
    const GameManager& game = GameManager::Instance();
    // Handlers get a reference to a temporary, so one that needs the data later must copy it.
    OnPuzzleCompleted.Raise(
        {game.PlayType(), game.Category(), game.Difficulty(), time, skipUsed, isNewPuzzle});
    // Analytics gets the time as clock text, while handlers get plain seconds.
    Report("PuzzleCompleted",
           {{"Time", ClockText(time)}, {"SkipUsed", skipUsed}, {"IsNewPuzzle", isNewPuzzle}});
}

void GamePlay::SkipConfirmed() {
    OnSkipConfirmed.Raise();
    Report("SkipUsed");
}

void GamePlay::HintConfirmed() {
    RaiseWithSelection(OnHintConfirmed);
    Report("HintUsed");
}

void GamePlay::SolutionConfirmed() {
    RaiseWithSelection(OnSolutionConfirmed);
    Report("SolutionUsed");
}

// Raises the event without an analytics report, as do `DistinctPuzzleLoaded` and `ToggleTimer`.
void GamePlay::MistakeConfirmed() { RaiseWithSelection(OnMistakeConfirmed); }

void GamePlay::DistinctPuzzleLoaded() { RaiseWithSelection(OnDistinctPuzzleLoaded); }

void GamePlay::PuzzleDisplayed() {
    const GameManager& game = GameManager::Instance();
    OnPuzzleDisplayed.Raise(game.PlayType(), game.Category(), game.Difficulty());
    Report("PuzzleDisplayed");
}

void GamePlay::ToggleTimer(bool isOn) { OnTimerToggled.Raise(isOn); }

void Ranking::Top100PlayersLoaded(const QList<LeaderboardEntry>& players,
                                  RankingStatisticsName statisticsName) {
    OnTop100PlayersLoaded.Raise(players, statisticsName);
}

void Ranking::CurrentPlayerLoaded(const LeaderboardEntry& currentPlayer,
                                  RankingStatisticsName statisticsName) {
    OnCurrentPlayerLoaded.Raise(currentPlayer, statisticsName);
}

// The leading `::` is needed because this function's own name hides the enum inside the namespace.
void Ranking::RankingError(::RankingError rankingError) { OnRankingError.Raise(rankingError); }

void Ranking::ErrorTryAgain() { OnErrorTryAgain.Raise(); }

} // namespace GlobalEvents
