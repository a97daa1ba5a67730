#pragma once

#include "engine/Basics.h"
#include "engine/Event.h"
#include "framework/RankingTypes.h"
#include "framework/puzzle/GameEnums.h"
#include "platform/Leaderboards.h"

/// The event bus. It has no memory: what is raised while nobody listens is lost.
namespace GlobalEvents {

/// News of puzzle play. The raisers add the current selection, and report to analytics after the handlers.
namespace GamePlay {

struct Completion {
    GamePlayType type;
    PuzzleCategory category;
    PuzzleDifficulty difficulty;
    Seconds time;
    bool skipUsed;
    bool isNewPuzzle;
};

inline Event<const Completion&> OnPuzzleCompleted;
inline Event<> OnSkipConfirmed;
inline Event<GamePlayType, PuzzleDifficulty> OnHintConfirmed;
inline Event<GamePlayType, PuzzleDifficulty> OnSolutionConfirmed;
inline Event<GamePlayType, PuzzleDifficulty> OnMistakeConfirmed;
inline Event<GamePlayType, PuzzleDifficulty> OnDistinctPuzzleLoaded;
inline Event<GamePlayType, PuzzleCategory, PuzzleDifficulty> OnPuzzleDisplayed;
inline Event<bool> OnTimerToggled;

void PuzzleCompleted(Seconds time, bool skipUsed, bool isNewPuzzle);
void SkipConfirmed();
void HintConfirmed();
void SolutionConfirmed();
void MistakeConfirmed();
void DistinctPuzzleLoaded();
void PuzzleDisplayed();
void ToggleTimer(bool isOn);

} // namespace GamePlay

/// What the ranking client has to tell the rankings page.
namespace Ranking {

inline Event<const QList<LeaderboardEntry>&, RankingStatisticsName> OnTop100PlayersLoaded;
inline Event<const LeaderboardEntry&, RankingStatisticsName> OnCurrentPlayerLoaded;
inline Event<::RankingError> OnRankingError;
inline Event<> OnErrorTryAgain;

void Top100PlayersLoaded(const QList<LeaderboardEntry>& players, RankingStatisticsName statisticsName);
void CurrentPlayerLoaded(const LeaderboardEntry& currentPlayer, RankingStatisticsName statisticsName);
void RankingError(::RankingError rankingError);
void ErrorTryAgain();

} // namespace Ranking

} // namespace GlobalEvents
