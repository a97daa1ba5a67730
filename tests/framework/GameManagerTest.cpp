/*
 * Checks which puzzle is selected, which ones are parked for later and what survives a restart.
 * Tests select a type and difficulty, park small riddles in the storage, end the run and show the
 * scene again, so that the manager has to rebuild its state from the saved files. Some tests
 * change those files between two runs to see how damaged or extreme content is treated. The last
 * two work on single records and on level progress directly, without going through the selection.
 */
#include "framework/puzzle/GameManager.h"

#include "framework/GlobalEvents.h"
#include "framework/player/DailySelection.h"
#include "framework/puzzle/PuzzleTraits.h"
#include "support/GameTest.h"

namespace {

using enum GamePlayType;
using enum PuzzleDifficulty;

/// A record kind with every trait and one rule of its own.
class RiddleSo : public WithTime<WithSolution<WithHint<BasePuzzleData>>> {
public:
    static std::shared_ptr<RiddleSo> Make(PuzzleDifficulty difficulty, int answer) {
        // Shared ownership, because the storage and the test may hold the same riddle.
        auto riddle = std::make_shared<RiddleSo>();
        riddle->InitBaseData(PuzzleCategory::NumbersMatch, difficulty, "riddle", {});
        riddle->hint.lines = {"one", "two"};
        riddle->answer = answer;
        return riddle;
    }

    void Describe(Json::Fields& fields) override {
        // The traits describe their own fields first. Without this call the time and the unlocked
        // hint would be missing from the saved record.
        WithTime::Describe(fields);
        fields("answer", answer);
    }

    // Applies when a record is loaded. Parking a riddle with answer -1 works, and that is how the
    // tests get a broken record into a file.
    void Validate() const override { Json::Require(answer > 0, "an impossible answer"); }

    int answer = 0;
};

// Runs during static initialisation, so the kind is known by its name before a saved record has to
// be turned back into a RiddleSo.
const bool registered = PuzzleKinds::Add<RiddleSo>("RiddleSo");

// A selected day without any calendar page. Month and year are fixed, so Select(3) stands for the
// saved key 3-7-2025.
struct Calendar : DailySelection {
    MonthProgress SolvedMonthlyData() const override { return {}; }
    int OpenDays() const override { return 0; }
    void Select(int newDay) { std::tie(day, month, year) = std::tuple(newDay, 7, 2025); }
};

class GameManagerTest : public GameTest {
protected:
    void SetUp() override { game.ShowScene("GameManager {}"); }

    // Quits the game and shows the same scene anew, so whatever is found afterwards came from the
    // saved files.
    void Restart() {
        game.Quit();
        SetUp();
    }

    // Returns the manager so that a check can follow in the same expression. The selection stays
    // in force after that, and later calls in a test depend on it.
    static GameManager& Select(GamePlayType type, PuzzleDifficulty difficulty) {
        GameManager::Instance().UpdateSelection(type, PuzzleCategory::NumbersMatch, difficulty);
        return GameManager::Instance();
    }

    static void Park(GamePlayType type, PuzzleDifficulty difficulty, int answer) {
        Select(type, difficulty).AddPuzzleInStorage(type, RiddleSo::Make(difficulty, answer));
    }

    static int AnswerOf(const PuzzlePtr& puzzle) {
        // 0 means that there is no puzzle, which cannot be mistaken for a loaded riddle because
        // Validate demands an answer above 0. A puzzle of another kind makes the cast throw, so
        // the test fails.
        return puzzle ? dynamic_cast<RiddleSo&>(*puzzle).answer : 0;
    }
};

TEST_F(GameManagerTest, OneEndlessPuzzlePerDifficultyStaysParkedUntilItIsCompleted) {
    Park(Endless, Easy, 1);
    // Takes the place of the first Easy riddle; after the restart the answer is 2.
    Park(Endless, Easy, 2);
    Park(Endless, Hard, 3);
    // Parking the Hard riddle left Hard selected, so this is the parked object itself. Progress
    // set on it is saved without parking it again.
    auto& hard = dynamic_cast<RiddleSo&>(*GameManager::Instance().EndlessPuzzle());
    hard.SetCurrentTime(42);
    hard.UnlockHint(false);

    Restart();
    EXPECT_EQ(AnswerOf(Select(Endless, Easy).EndlessPuzzle()), 2);
    EXPECT_FALSE(Select(Endless, Medium).IsEndlessPuzzleAvailable());
    const auto& resumed = dynamic_cast<RiddleSo&>(*Select(Endless, Hard).EndlessPuzzle());
    EXPECT_EQ(resumed.CurrentTime(), 42);
    EXPECT_TRUE(resumed.IsHintUnlocked());
    EXPECT_EQ(resumed.HintExplained(), "one\ntwo");
    EXPECT_EQ(GameManager::Instance().PuzzleEventData(), "NumbersMatch_Endless_Hard");

    // Completion concerns whatever is selected, here still Endless and Hard. The Easy riddle
    // therefore stays.
    GlobalEvents::GamePlay::PuzzleCompleted(42, false, true);
    game.SetPaused(true);
    // Killed and not quit: the removal must have reached the disk by the time of the pause, as
    // there is no orderly end to save it.
    game.Kill();
    SetUp();
    EXPECT_FALSE(Select(Endless, Hard).IsEndlessPuzzleAvailable());
    EXPECT_TRUE(Select(Endless, Easy).IsEndlessPuzzleAvailable());
}

TEST_F(GameManagerTest, ABrokenParkedPuzzleIsDroppedAndTheOthersSurvive) {
    using SavingData::Puzzles::EndlessPuzzlesFilename;
    Park(Endless, Easy, -1);
    Park(Endless, Medium, 2);
    Park(Endless, Hard, 3);
    game.Quit();
    // Quitting comes first, so that the file is complete and no running game can write over the
    // change.
    game.WriteFile(EndlessPuzzlesFilename, game.ReadFile(EndlessPuzzlesFilename).replace("Hard", "Harder"));

    SetUp();
    // Each broken record fails for a reason of its own, one by its rule and one by its unknown
    // difficulty, and Medium between them still loads.
    EXPECT_EQ(game.log.Take("Fail to load: an impossible answer"), 1);
    EXPECT_EQ(game.log.Take("Fail to load: puzzleDifficulty: not a known value"), 1);
    EXPECT_FALSE(Select(Endless, Easy).IsEndlessPuzzleAvailable());
    EXPECT_EQ(AnswerOf(Select(Endless, Medium).EndlessPuzzle()), 2);
}

TEST_F(GameManagerTest, DailyPuzzlesAreParkedAndSavedByTheirDay) {
    Calendar calendar;
    calendar.Select(3);
    Park(DailyPuzzle, Easy, 3);
    calendar.Select(4);
    Park(DailyPuzzle, Easy, -4);

    Restart();
    // One write for each parked day; the restart adds none.
    EXPECT_EQ(game.services.store.writes, 2);
    EXPECT_TRUE(Saves::KeyExists(SavingData::DailyPuzzle::PuzzlesFileName, "3-7-2025"));
    // Day 4 is still selected, and its riddle has the answer -4, so it is refused with one entry
    // in the log and no puzzle comes back.
    GameManager& manager = Select(DailyPuzzle, Hard);
    EXPECT_FALSE(manager.DailyPuzzle());
    EXPECT_EQ(game.log.Take("Fail to load daily puzzle. "), 1);
    calendar.Select(3);
    // Hard is selected but the riddle was parked as Easy: for daily puzzles the day alone decides.
    EXPECT_EQ(AnswerOf(manager.DailyPuzzle()), 3);
    // Both calls must give the same object, or progress made on one would be missing from the
    // other.
    EXPECT_EQ(manager.DailyPuzzle(), manager.DailyPuzzle());
}

TEST_F(GameManagerTest, LevelPlaySelectsTheNextUnsolvedLevelAlsoAfterARestart) {
    using enum PuzzleCategory;
    GameManager& manager = GameManager::Instance();
    manager.UpdateSelection(Level, Sticks, Hard);
    EXPECT_TRUE(manager.IsNewPuzzleSelected());
    GlobalEvents::GamePlay::PuzzleCompleted(5, false, true);
    // Solving a level does not move the selection by itself. The player stays on level 0, which
    // now counts as solved.
    EXPECT_EQ(manager.PuzzleIndex(), 0);
    EXPECT_FALSE(manager.IsNewPuzzleSelected());

    Restart();
    GameManager& restarted = GameManager::Instance();
    // Sticks is left and chosen again without a difficulty. It comes back at level 1, the first
    // unsolved one, and Medium is kept from the call that named it.
    restarted.UpdateSelection(Level, Sticks, Medium);
    restarted.UpdateSelection(Level, Series);
    restarted.UpdateSelection(Level, Sticks);
    EXPECT_EQ(restarted.PuzzleEventData(), "1_Sticks_Level");
    EXPECT_EQ(restarted.Difficulty(), Medium);

    restarted.SetCustomPuzzleIndex(0);
    GlobalEvents::GamePlay::PuzzleCompleted(5, false, false);
    // Solving level 0 again does not raise the count.
    EXPECT_EQ(restarted.CurrentSolvedPuzzles(), 1);
    restarted.SetCustomPuzzleIndex(restarted.CurrentTotalPuzzles() - 1);
    // On the last level there is nowhere to go, and the refused step must leave the index where it
    // was.
    EXPECT_FALSE(restarted.TryIncreaseLevelIndex());
    EXPECT_EQ(restarted.PuzzleIndex(), restarted.CurrentTotalPuzzles() - 1);

    restarted.UpdateSelection(Endless, CrossMath);
    // An endless puzzle has no level number: the index shows neither in the event name nor in the
    // answer whether play can go on.
    restarted.SetCustomPuzzleIndex(3);
    EXPECT_EQ(restarted.PuzzleEventData(), "CrossMath_Endless_Medium");
    EXPECT_TRUE(restarted.CanContinueGamePlay());
    // Standing on the last level of Sticks is not the same as having solved them all; only one is.
    EXPECT_FALSE(restarted.AllLevelsCompleted(Sticks));
}

TEST_F(GameManagerTest, AFullySolvedCategoryCannotGoOn) {
    // Read while the manager still runs, so that the test holds for any number of levels.
    const int total = GameManager::Instance().TotalLevelByCategory(PuzzleCategory::Series);
    game.Quit();
    game.WriteFile("98271398/983217391/1902831093/1902830192",
                   QString(R"({"109283109283":%1})").arg(total).toUtf8());

    SetUp();
    GameManager& manager = GameManager::Instance();
    manager.UpdateSelection(Level, PuzzleCategory::Series);
    // Indices start at 0, so an index equal to the total lies one past the last level and there is
    // nothing left to play.
    EXPECT_EQ(manager.PuzzleIndex(), total);
    EXPECT_TRUE(manager.AllLevelsCompleted(PuzzleCategory::Series));
    EXPECT_FALSE(manager.CanContinueGamePlay());
    EXPECT_FALSE(manager.TryIncreaseLevelIndex());
}

TEST_F(GameManagerTest, RecordsDifferByKindAndContentButNotByProgress) {
    const auto riddle = RiddleSo::Make(Easy, 1);
    RiddleSo copy;
    BasePuzzleData plain;
    // The empty copy differs until UpdateAsset gives it the riddle's content.
    EXPECT_TRUE(copy.IsDataDifferent(riddle.get()));

    riddle->SetCurrentTime(9);
    riddle->UnlockSolution(true);
    copy.UpdateAsset(*riddle);
    plain.UpdateAsset(*riddle);
    EXPECT_FALSE(copy.IsDataDifferent(riddle.get()));
    // Both took their content from the same riddle, so here the difference is the kind alone.
    EXPECT_TRUE(copy.IsDataDifferent(&plain));
    EXPECT_TRUE(copy.IsDataDifferent(nullptr));

    // The unlocked solution is progress and does not travel with the content; it appears only once
    // LoadAssetData has run.
    EXPECT_FALSE(copy.IsSolutionUnlocked());
    copy.LoadAssetData();
    EXPECT_TRUE(copy.IsSolutionUnlocked());
    EXPECT_FALSE(copy.IsHintUnlocked());
}

TEST_F(GameManagerTest, LevelProgressAdvancesOnlyInOrderAndIsLoadedWithinBounds) {
    // Builds a fresh object each time, so the result shows what was stored and not what another
    // object remembers.
    const auto loaded = [](int total) {
        LevelData levels(PuzzleCategory::Series, total);
        levels.LoadData();
        return levels;
    };
    LevelData levels = loaded(3);
    // Starting from 0 solved, level 0 counts, its repeat does not, 2 is too far ahead and 1 is
    // next in line. That makes two steps and two writes.
    for (int index : {0, 0, 2, 1}) levels.PuzzleCompleted(index);
    EXPECT_EQ(game.services.store.writes, 2);
    EXPECT_EQ(loaded(3).SolvedIndex(), 2);
    // Two levels are stored but this category has one, so the value is cut to the total.
    EXPECT_EQ(loaded(1).SolvedIndex(), 1);

    // A level solved while its file cannot be written is kept, and found by the next launch.
    game.services.store.failingWrite = game.services.store.writes + 1;
    // The write fails, yet the object in memory moves on, so the player does not lose the level in
    // this run.
    levels.PuzzleCompleted(2);
    EXPECT_TRUE(levels.IsCompleted());
    EXPECT_EQ(game.log.Take("the disk is full"), 1);
    game.services.store.BeginRun();
    EXPECT_EQ(loaded(3).SolvedIndex(), 3);

    game.WriteFile("98271398/983217391/1902831093/1902830192", R"({"109283109283":-4})");
    // A negative count is raised to 0 quietly, without a load error in the log.
    EXPECT_EQ(loaded(3).SolvedIndex(), 0);
    EXPECT_EQ(game.log.Take("Fail to load"), 0);
}

} // namespace
