/*
 * Counts game events into the statistics of the puzzle's difficulty and shows the entry of
 * statsData that currentIndex selects. Events change the figures in memory without redrawing them;
 * the page reads them afresh when it is activated, when another difficulty is chosen and after a
 * reset. The entries are saved when the application pauses or quits, and a reset entry at once.
 */
#include "pages/stats/StatsPage.h"

// The index goes straight into statsData, so the selector's order and length must match that list.
void StatsPage::NewPageSelected(int newIndex) {
    currentIndex = newIndex;
    ShowData(true);
}

// Only the selected entry is cleared; the points stay.
void StatsPage::ResetStatsData() {
    statsData.at(currentIndex).Reset();
    statsData.at(currentIndex).SaveData();
    ShowData(true);
}

void StatsPage::AwakeInit() {
    for (StatsDataSo& stats : statsData) stats.LoadData();
    points.LoadPointsData();
    // Subscribing comes after loading, so that events count on top of the saved figures.
    RegisterEvents();
}

void StatsPage::OnActivated() {
    PageData::OnActivated();
    ShowData(false);
}

void StatsPage::ApplicationPause(bool isPaused) {
    // Mobile systems may end a paused application without a further call, so a pause saves as a
    // quit does.
    if (isPaused) ApplicationQuit();
}

void StatsPage::ApplicationQuit() {
    for (const StatsDataSo& stats : statsData) stats.SaveData();
}

void StatsPage::RegisterEvents() {
    namespace Play = GlobalEvents::GamePlay;
    Play::OnPuzzleCompleted.Subscribe(this, &StatsPage::PuzzleCompleted);
    Play::OnMistakeConfirmed.Subscribe(
        this, [this](GamePlayType, PuzzleDifficulty difficulty) { ++StatsOf(difficulty).totalMistakes; });
    Play::OnHintConfirmed.Subscribe(
        this, [this](GamePlayType, PuzzleDifficulty difficulty) { ++StatsOf(difficulty).hintsUsed; });
    // A revealed solution counts as one hint and also ends the win streak; the best streak stays.
    Play::OnSolutionConfirmed.Subscribe(this, [this](GamePlayType, PuzzleDifficulty difficulty) {
        ++StatsOf(difficulty).hintsUsed;
        StatsOf(difficulty).currentWinStreak = 0;
    });
    Play::OnDistinctPuzzleLoaded.Subscribe(this, [this](GamePlayType type, PuzzleDifficulty difficulty) {
        // Counted on loading, so an online puzzle that is later abandoned is included.
        if (type == GamePlayType::Multiplayer) ++StatsOf(difficulty).onlinePuzzles;
    });
}

void StatsPage::PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion) {
    StatsOf(completion.difficulty)
        .PuzzleCompleted(completion.time, completion.skipUsed, completion.isNewPuzzle);
    // Solving a puzzle again earns no points.
    if (completion.isNewPuzzle) points.IncreasePoints(PointsFor(completion.difficulty, completion.skipUsed));
}

// Each difficulty that events report needs an entry in statsData, as the search result is used
// directly.
StatsDataSo& StatsPage::StatsOf(PuzzleDifficulty difficulty) {
    return *std::ranges::find(statsData, difficulty, &StatsDataSo::difficulty);
}

void StatsPage::ShowData(bool withAnimation) {
    const StatsDataSo& stats = statsData.at(currentIndex);
    const auto show = [&](const char* display, double value) {
        // Each name must be the objectName of a StatsAnimation below this page, since the result
        // of findChild is used unchecked.
        findChild<StatsAnimation*>(display)->Animate(value, withAnimation);
    };

    show("bestTime", stats.bestTime);
    show("averageTime", stats.AverageTime());
    show("accuracy", stats.AverageAccuracy());
    show("bestAccuracy", stats.bestAccuracy);
    show("solvedPuzzles", stats.solvedPuzzles);
    show("hints", stats.hintsUsed);
    show("winStreak", stats.currentWinStreak);
    show("bestWinStreak", stats.bestWinStreak);
    show("onlineGames", stats.onlinePuzzles);
}
