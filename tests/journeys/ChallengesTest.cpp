/*
 * Tests the challenges of the day: how each kind counts solves, how new ones are drawn, when a
 * stored one is replaced, and how a reward is claimed and paid. Most tests plant a challenges
 * file, launch the game on it, act through the pages or by raising the completion event, and then
 * compare the page, the badge and the file. Whether a test pauses, quits or kills the game
 * matters, as it decides what has had a chance to be saved.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "engine/SharedRandom.h"
#include "framework/GlobalEvents.h"
#include "framework/player/DailySelection.h"
#include "framework/save/SavingData.h"
#include "framework/utility/TimeUtility.h"
#include "pages/challenges/ChallengesPage.h"
#include "pages/home/HomeCards.h"
#include "platform/desktop/standins/DesktopSheets.h"
#include "shell/navigation/NavigationManager.h"
#include "support/DailyPlayer.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

using testing::Contains;

// The slots' keys in the challenges file.
constexpr char AnyKey[] = "2139817239";
constexpr char CategoryKey[] = "3981273981";
constexpr char DifficultyKey[] = "1298371923";
constexpr char TimeKey[] = "8712398172";
constexpr char PlayTypeKey[] = "5619827319";

// Three hours before the noon at which the tests' clock starts, so a challenge from then is well
// within its day.
constexpr char Morning[] = "2025-03-05T09:00:00Z";

/// A stored challenge, of the kind that `fields` make it.
QJsonObject Stored(const char* kind, int completed, int required, const char* status, QJsonObject fields = {},
                   int reward = 20) {
    // The kind names the type of record to be read back, and the fields hold what that type adds
    // to the common ones.
    fields.insert("kind", kind);
    fields.insert("CoinsReward", reward);
    fields.insert("CompletedGames", completed);
    fields.insert("RequiredGames", required);
    fields.insert("Status", status);
    // Tests of age pass a date of their own; the others get one that is still fresh.
    if (!fields.contains("generationDate")) fields.insert("generationDate", Morning);
    return fields;
}

/// The day's challenges, of which the first is won.
QJsonObject OneWon() {
    // Its reward of 14 differs from the default of 20, so the coins show which challenge was paid.
    return {{AnyKey, Stored("BaseChallengeData", 2, 2, "Completed", {}, 14)},
            {CategoryKey,
             Stored("PuzzleCategoryChallengeData", 0, 3, "InProgress", {{"puzzleCategory", "Sticks"}})},
            {DifficultyKey, Stored("DifficultyChallengeData", 0, 2, "InProgress",
                                   {{"puzzleCategory", "CrossMath"}, {"difficulty", "Hard"}})},
            {TimeKey, Stored("TimeChallengeData", 0, 2, "InProgress",
                             {{"puzzleCategory", "Sticks"}, {"currentMinutes", 6}})},
            {PlayTypeKey,
             Stored("GamePlayChallengeData", 0, 4, "InProgress", {{"gamePlayType", "DailyPuzzle"}})}};
}

// Raises the event that tells the game of a solved puzzle, so that solves of any type and time can
// be counted without playing them. By default it is a new puzzle solved without a skip.
void Complete(GamePlayType type, PuzzleCategory category, PuzzleDifficulty difficulty, Seconds time,
              bool skipUsed = false, bool isNewPuzzle = true) {
    GlobalEvents::GamePlay::OnPuzzleCompleted.Raise(
        {type, category, difficulty, time, skipUsed, isNewPuzzle});
}

class Challenges : public Journey {
protected:
    /// Quits, and launches again on these challenges.
    void RestartWith(const QJsonObject& challenges) {
        // Quits before the file is written, since a save on the way out could otherwise overwrite
        // it.
        game.Quit();
        game.WriteFile(SavingData::Challenges::FileName, QJsonDocument(challenges).toJson());
        game.Launch();
    }

    // Reads the file itself, so it shows what a kill would leave and not what the running game
    // holds.
    QJsonObject Saved() const {
        return QJsonDocument::fromJson(game.ReadFile(SavingData::Challenges::FileName)).object();
    }

    // A missing slot or field gives an undefined value, which fails a comparison instead of
    // crashing.
    QJsonValue SavedField(const char* slot, const char* field) const {
        return Saved()[slot].toObject()[field];
    }

    void OpenChallenges() {
        // After a solved level the game stands on the Win page, where the way home may appear only
        // once the coins have been collected.
        if (game.CurrentPage() == PageName::Win) {
            if (!game.IsShown("homeButton")) game.CollectWinCoins();
            game.Tap("homeButton");
        }
        game.Tap("challengesTile");
    }

    /// The count on the Challenges tile, empty while it is hidden.
    QString Badge() const { return game.BadgeOn("challengesTile"); }

    QStringList TextsIn(const QString& name) const {
        QStringList texts;
        for (const QQuickItem* item : Scene::FindAll<QQuickItem>(game.Find(name))) {
            // Hidden items are passed over; visible ones without a text add an empty string.
            if (item->isVisible()) texts.append(item->property("text").toString());
        }
        return texts;
    }

    /// The rows, as they stand from top to bottom.
    QStringList RowOrder() const {
        // The rows share a parent, which is found through one of them, and are told from its other
        // children by the prefix of their names.
        QList<QQuickItem*> rows = Scene::ChildrenOf(game.Find("challenge/any")->parentItem());
        rows.removeIf([](QQuickItem* item) { return !item->objectName().startsWith("challenge/"); });
        // Sorted by position on the screen, as the order of the children need not follow it.
        std::ranges::sort(rows, {}, [](QQuickItem* row) { return row->y(); });
        QStringList order;
        for (QQuickItem* row : rows) order.append(row->objectName().mid(10));
        return order;
    }
};

TEST(ChallengeRecords, EachKindCountsItsOwnSolvesUpToItsCount) {
    using enum GamePlayType;
    using enum PuzzleCategory;
    using enum PuzzleDifficulty;
    struct Solve {
        GamePlayType type;
        PuzzleCategory category;
        PuzzleDifficulty difficulty;
        Seconds time;
    };
    // With two solves required, a single counted one leaves the count at one, so the result is
    // true just when the solve counted. The reference to the base lets a challenge of any kind be
    // passed, while the call still reaches that kind's own rule.
    const auto counted = [](BaseChallengeData&& challenge, const Solve& solve) {
        challenge.requiredGames = 2;
        challenge.OnNewPuzzleCompleted(solve.type, solve.category, solve.difficulty, solve.time);
        return challenge.completedGames == 1;
    };
    const auto category = [](PuzzleCategory value) {
        PuzzleCategoryChallengeData challenge;
        challenge.puzzleCategory = value;
        return challenge;
    };
    const auto difficulty = [](PuzzleCategory value, PuzzleDifficulty level) {
        DifficultyChallengeData challenge;
        challenge.puzzleCategory = value;
        challenge.difficulty = level;
        return challenge;
    };
    const auto time = [](PuzzleCategory value, int minutes) {
        TimeChallengeData challenge;
        challenge.puzzleCategory = value;
        challenge.currentMinutes = minutes;
        return challenge;
    };
    const auto playType = [](GamePlayType value) {
        GamePlayChallengeData challenge;
        challenge.gamePlayType = value;
        return challenge;
    };

    // Neither the type nor the time matters to the plain kind, not even two and a half hours.
    EXPECT_TRUE(counted(BaseChallengeData(), {Multiplayer, Sticks, Easy, 9000}));
    EXPECT_TRUE(counted(BaseChallengeData(), {DailyPuzzle, CrossMath, Hard, 60}));

    // The category kind counts levels and endless play, but not the daily puzzle or multiplayer,
    // even when the category fits.
    EXPECT_TRUE(counted(category(Series), {Level, Series, Easy, 60}));
    EXPECT_TRUE(counted(category(CrossMath), {Endless, CrossMath, Expert, 60}));
    EXPECT_FALSE(counted(category(Series), {Level, Sticks, Easy, 60}));
    EXPECT_FALSE(counted(category(CrossMath), {DailyPuzzle, CrossMath, Easy, 60}));
    EXPECT_FALSE(counted(category(CrossMath), {Multiplayer, CrossMath, Easy, 60}));

    // Category and difficulty must both fit, and a daily puzzle is again left out.
    EXPECT_TRUE(counted(difficulty(NumbersSum, Hard), {Endless, NumbersSum, Hard, 60}));
    EXPECT_FALSE(counted(difficulty(NumbersSum, Hard), {Endless, NumbersSum, Medium, 60}));
    EXPECT_FALSE(counted(difficulty(NumbersSum, Hard), {Endless, CrossMath, Hard, 60}));
    EXPECT_FALSE(counted(difficulty(NumbersSum, Hard), {DailyPuzzle, NumbersSum, Hard, 60}));

    // Minutes are rounded to the nearest, and a half to the even one: 6.5 is 6, and 7.5 is 8.
    EXPECT_TRUE(counted(time(Sticks, 6), {Level, Sticks, Expert, 390}));
    // 391 seconds are 6.52 minutes, which round to 7 and miss the limit of 6.
    EXPECT_FALSE(counted(time(Sticks, 6), {Level, Sticks, Easy, 391}));
    EXPECT_FALSE(counted(time(Sticks, 7), {Level, Sticks, Easy, 450}));
    EXPECT_TRUE(counted(time(Sticks, 8), {Level, Sticks, Easy, 450}));
    EXPECT_FALSE(counted(time(Sticks, 8), {Level, Calculation, Easy, 60}));
    EXPECT_FALSE(counted(time(Sticks, 8), {DailyPuzzle, Sticks, Easy, 60}));

    // This kind asks for the type of play alone; the category is of no account.
    EXPECT_TRUE(counted(playType(DailyPuzzle), {DailyPuzzle, CrossMath, Easy, 60}));
    EXPECT_TRUE(counted(playType(Level), {Level, Sticks, Easy, 60}));
    EXPECT_FALSE(counted(playType(Level), {Endless, CrossMath, Easy, 60}));
    EXPECT_FALSE(counted(playType(Endless), {DailyPuzzle, CrossMath, Easy, 60}));

    // Once won, a challenge counts nothing more, claimed or not.
    BaseChallengeData challenge;
    challenge.requiredGames = 2;
    // The third solve comes after the challenge is won, so the count stays at 2.
    for (int i = 0; i < 3; ++i) challenge.OnNewPuzzleCompleted(Level, Sticks, Easy, 60);
    EXPECT_EQ(std::tuple(challenge.completedGames, challenge.status),
              std::tuple(2, ChallengeStatus::Completed));
    challenge.ClaimChallenge();
    challenge.OnNewPuzzleCompleted(Level, Sticks, Easy, 60);
    EXPECT_EQ(std::tuple(challenge.completedGames, challenge.status),
              std::tuple(2, ChallengeStatus::Claimed));
}

TEST_F(Challenges, EachSlotDrawsItsKindWithinItsRangesAndOnlyWhatCanBePlayedNow) {
    // What Home offers: the categories, and the difficulties of each.
    QMap<PuzzleCategory, QSet<PuzzleDifficulty>> offered;
    // Read from the cards themselves, so that the test follows Home when its offer changes.
    for (const PuzzleSelection* card : Scene::FindAll<PuzzleSelection>()) {
        if (card->PromotedGame()) continue;
        QSet<PuzzleDifficulty>& difficulties = offered[card->Category()];
        for (const DifficultySelection* item :
             Scene::FindAll<DifficultySelection>(const_cast<PuzzleSelection*>(card))) {
            difficulties.insert(item->Difficulty());
        }
    }
    const auto challengeSlots =
        Scene::FindFirst<ChallengesPage>(Scene::Root())->findChildren<ChallengeDataSo*>();
    ASSERT_EQ(challengeSlots.size(), 5);

    QMap<QString, QSet<QString>> drawn;
    // A fixed seed makes each draw repeatable, and 300 of them give every allowed value ample
    // chance to turn up, which the exact counts at the end depend on.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        SharedRandom::Seed(seed);
        QSet<QString> kinds;
        for (ChallengeDataSo* slot : challengeSlots) {
            // A generator keeps its count for the run: each seed starts a run afresh.
            slot->property("challengeGeneration").value<QObject*>()->setProperty("requiredGames", 0);
            const ChallengePtr challenge = slot->Generate();
            const BaseChallengeData& content = *challenge;
            // Taken of a reference to a polymorphic object, typeid names the actual kind and not
            // the base.
            kinds.insert(typeid(content).name());

            EXPECT_EQ(challenge->status, ChallengeStatus::InProgress);
            EXPECT_EQ(challenge->completedGames, 0);
            EXPECT_EQ(challenge->generationDate, TimeUtility::NowAsSaveText());
            // Asserted and not just expected, because the count is a divisor below.
            ASSERT_GE(challenge->requiredGames, 2);
            ASSERT_LE(challenge->requiredGames, 4);
            // The reward is a whole number of coins for each game, five to eight, so it runs from
            // 2 * 5 = 10 to 4 * 8 = 32.
            EXPECT_EQ(challenge->coinsReward % challenge->requiredGames, 0);
            const int perGame = challenge->coinsReward / challenge->requiredGames;
            EXPECT_TRUE(perGame >= 5 && perGame <= 8) << perGame;
            drawn["required"].insert(QString::number(challenge->requiredGames));
            drawn["perGame"].insert(QString::number(perGame));

            // The casts pick out the kind. The plain challenge matches none of them and adds just
            // its count and its coins per game.
            if (const auto* category = dynamic_cast<PuzzleCategoryChallengeData*>(challenge.get())) {
                EXPECT_TRUE(offered.contains(category->puzzleCategory))
                    << NameOf(category->puzzleCategory).toStdString();
                drawn["category"].insert(NameOf(category->puzzleCategory));
            }
            if (const auto* difficulty = dynamic_cast<DifficultyChallengeData*>(challenge.get())) {
                EXPECT_TRUE(offered[difficulty->puzzleCategory].contains(difficulty->difficulty))
                    << (NameOf(difficulty->puzzleCategory) + NameOf(difficulty->difficulty)).toStdString();
                drawn["difficulty"].insert(NameOf(difficulty->puzzleCategory) +
                                           NameOf(difficulty->difficulty));
            }
            if (const auto* time = dynamic_cast<TimeChallengeData*>(challenge.get())) {
                EXPECT_TRUE(time->currentMinutes >= 6 && time->currentMinutes <= 12) << time->currentMinutes;
                drawn["minutes"].insert(QString::number(time->currentMinutes));
            }
            if (const auto* playType = dynamic_cast<GamePlayChallengeData*>(challenge.get())) {
                drawn["playType"].insert(NameOf(playType->gamePlayType));
            }
        }
        EXPECT_EQ(kinds.size(), 5);
    }
    // Over all seeds the whole of each range must have been drawn: 2 to 4 games are 3 values, 5 to
    // 8 coins are 4, and 6 to 12 minutes are 7.
    EXPECT_EQ(drawn["required"].size(), 3);
    EXPECT_EQ(drawn["perGame"].size(), 4);
    EXPECT_EQ(drawn["category"].size(), offered.size());
    EXPECT_EQ(drawn["difficulty"].size(), 12);
    EXPECT_EQ(drawn["minutes"].size(), 7);
    // Nobody to play with online, and daily puzzles only where there is a daily-puzzle page.
    QSet<QString> playable{"Level", "Endless"};
    if (DailySelection::Exists()) playable.insert("DailyPuzzle");
    EXPECT_EQ(drawn["playType"], playable);
}

TEST_F(Challenges, ADailyPuzzleChallengeAsksForNoMoreDaysThanAreLeftToPlay) {
    const auto playTypesDrawn = [this](const QList<int>& marchSolved) {
        // January and February are full, so that of these three months just March has days left to
        // play.
        SaveCompletedDays(2025, 1, DaysUpTo(31));
        SaveCompletedDays(2025, 2, DaysUpTo(28));
        SaveCompletedDays(2025, 3, marchSolved);
        game.Restart();
        // The fifth slot is the one for the type of play. The cast below relies on this, as it
        // throws for another kind.
        ChallengeDataSo* slot =
            Scene::FindFirst<ChallengesPage>(Scene::Root())->findChildren<ChallengeDataSo*>()[4];
        QObject* generation = slot->property("challengeGeneration").value<QObject*>();
        QSet<QString> drawn;
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            SharedRandom::Seed(seed);
            generation->setProperty("requiredGames", 0);
            drawn.insert(NameOf(dynamic_cast<GamePlayChallengeData&>(*slot->Generate()).gamePlayType));
        }
        return drawn;
    };
    // On the fifth of March, with the first two days solved, three are left: a challenge may ask for four.
    EXPECT_EQ(playTypesDrawn({1, 2}), (QSet<QString>{"Level", "Endless"}));
    // Four days are left, the 2nd to the 5th, which cover the largest demand of four.
    EXPECT_THAT(playTypesDrawn({1}), Contains("DailyPuzzle"));
}

TEST_F(Challenges, DescriptionsReadWellWithOneAndWithSeveralPuzzles) {
    const auto describedAs = [this](int required) {
        // Every slot gets the same count, so that one launch shows the wording of all five.
        RestartWith({{AnyKey, Stored("BaseChallengeData", 0, required, "InProgress")},
                     {CategoryKey, Stored("PuzzleCategoryChallengeData", 0, required, "InProgress",
                                          {{"puzzleCategory", "SpecialPuzzles"}})},
                     {DifficultyKey,
                      Stored("DifficultyChallengeData", 0, required, "InProgress",
                             {{"puzzleCategory", "InteractiveCalculation"}, {"difficulty", "Expert"}})},
                     {TimeKey, Stored("TimeChallengeData", 0, required, "InProgress",
                                      {{"puzzleCategory", "NumbersSum"}, {"currentMinutes", 7}})},
                     {PlayTypeKey, Stored("GamePlayChallengeData", 0, required, "InProgress",
                                          {{"gamePlayType", "DailyPuzzle"}})}});
        OpenChallenges();
        QStringList texts;
        for (const char* kind : {"any", "category", "difficulty", "time", "playType"}) {
            texts.append(game.TextOf(QString("description/") + kind));
        }
        return texts;
    };

    // The names shown are not the saved ones: InteractiveCalculation reads Target, and NumbersSum
    // reads Number Sums. A single puzzle is spelled out as "one", and its time limit goes without
    // "each".
    EXPECT_THAT(
        describedAs(1),
        ElementsAre("Solve one puzzle of any kind", "Special Puzzles: solve one puzzle",
                    "Target: solve one Expert puzzle", "Number Sums: solve one puzzle within 7 minutes",
                    "Daily puzzles: solve one puzzle"));
    EXPECT_THAT(describedAs(3), ElementsAre("Solve 3 puzzles of any kind", "Special Puzzles: solve 3 puzzles",
                                            "Target: solve 3 Expert puzzles",
                                            "Number Sums: solve 3 puzzles, each within 7 minutes",
                                            "Daily puzzles: solve 3 puzzles"));
    EXPECT_EQ(game.TextOf("progress/time"), "0 / 3");
}

TEST_F(Challenges, AChallengeLastsADayAndIsThenReplacedEvenWhenWonButNotClaimed) {
    // Fresh ones at the first launch, saved at once: none is claimed, so all five count on the badge.
    const QJsonObject first = Saved();
    EXPECT_EQ(first.size(), 5);
    EXPECT_EQ(Badge(), "5");

    QJsonObject won = OneWon();
    won[AnyKey] =
        Stored("BaseChallengeData", 2, 2, "Completed", {{"generationDate", "2025-03-04T12:01:00Z"}});
    won[TimeKey] =
        Stored("TimeChallengeData", 2, 2, "Claimed", {{"puzzleCategory", "Sticks"}, {"currentMinutes", 6}});
    RestartWith(won);
    EXPECT_EQ(Saved(), won) << "23 hours and 59 minutes old";
    // The claimed challenge drops out of the badge, while the one that is won but not claimed
    // still counts: 5 - 1 = 4.
    EXPECT_EQ(Badge(), "4");

    game.Quit();
    // One minute on, the first challenge reaches 24 hours and is replaced. The claimed one dates
    // from nine in the morning and stays.
    game.clock.SetDate(QDateTime(QDate(2025, 3, 5), QTime(12, 1), Qt::UTC));
    game.Launch();
    const QJsonObject replaced = Saved()[AnyKey].toObject();
    EXPECT_EQ(replaced["Status"], "InProgress");
    EXPECT_EQ(replaced["CompletedGames"], 0);
    EXPECT_THAT(replaced["generationDate"].toString().toStdString(),
                testing::StartsWith("2025-03-05T12:01:"));
    EXPECT_EQ(Saved()[TimeKey], won[TimeKey]);
}

TEST_F(Challenges, ADamagedGenerationTimeCountsFromTheLaunchThatFindsItAndComesBackADayLater) {
    QJsonObject challenges = OneWon();
    challenges[CategoryKey] = Stored("PuzzleCategoryChallengeData", 1, 3, "InProgress",
                                     {{"puzzleCategory", "Sticks"}, {"generationDate", "5 March, morning"}});
    RestartWith(challenges);
    EXPECT_EQ(game.log.Take("Format exception for: 5 March, morning. Exception: not of the form "
                            "yyyy-MM-ddTHH:mm:ssZ"),
              1);
    EXPECT_THAT(SavedField(CategoryKey, "generationDate").toString().toStdString(),
                testing::StartsWith("2025-03-05T12:00:"));
    // The unreadable date costs no progress: the challenge is kept, and its day begins at this
    // launch.
    EXPECT_EQ(SavedField(CategoryKey, "CompletedGames"), 1);

    game.Quit();
    // A day after the repaired date the challenge is replaced like any other, so its count starts
    // from zero.
    game.clock.SetDate(QDateTime(QDate(2025, 3, 6), QTime(12, 0), Qt::UTC));
    game.Launch();
    EXPECT_EQ(SavedField(CategoryKey, "CompletedGames"), 0);
    EXPECT_THAT(SavedField(CategoryKey, "generationDate").toString().toStdString(),
                testing::StartsWith("2025-03-06T12:0"));
}

TEST_F(Challenges, AnUnreadableChallengeIsReplacedAndSaved) {
    QJsonObject challenges = OneWon();
    // Five solves out of two cannot be, so this record is refused although each field can be read
    // by itself. The next one is of a kind that does not exist.
    challenges[DifficultyKey] = Stored("DifficultyChallengeData", 5, 2, "InProgress",
                                       {{"puzzleCategory", "CrossMath"}, {"difficulty", "Hard"}});
    challenges[PlayTypeKey] = QJsonObject{{"kind", "FriendsChallengeData"}};
    RestartWith(challenges);
    // As an error, and not as a passing remark.
    EXPECT_EQ(game.log.Problems().filter("a count beyond the challenge").size(), 1);
    EXPECT_EQ(game.log.Take("a count beyond the challenge"), 1);
    EXPECT_EQ(game.log.Take("not a record of a known kind"), 1);
    // A fresh challenge of the slot's own kind takes the place of each.
    EXPECT_EQ(SavedField(DifficultyKey, "CompletedGames"), 0);
    EXPECT_EQ(SavedField(PlayTypeKey, "kind"), "GamePlayChallengeData");
}

TEST_F(Challenges, SolvesCountUnlessSkippedAndProgressIsKeptWhenTheGameIsPaused) {
    RestartWith(OneWon());
    using enum PuzzleCategory;
    Complete(GamePlayType::Level, Sticks, PuzzleDifficulty::Easy, 300);
    Complete(GamePlayType::Level, Sticks, PuzzleDifficulty::Easy, 300, false, false); // A replay.
    Complete(GamePlayType::Level, Sticks, PuzzleDifficulty::Easy, 30, true);          // Skipped.
    Complete(GamePlayType::DailyPuzzle, Sticks, PuzzleDifficulty::Easy, 60);
    Complete(GamePlayType::Endless, CrossMath, PuzzleDifficulty::Hard, 600);

    OpenChallenges();
    // The first solve and its replay count for the category and, at 300 seconds or 5 minutes, for
    // the time limit of 6. The skipped one counts for nothing, the daily one for the type of play
    // alone, and the last one for the difficulty.
    EXPECT_EQ(game.TextOf("progress/category"), "2 / 3");
    EXPECT_EQ(game.TextOf("progress/time"), "2 / 2");
    EXPECT_EQ(game.TextOf("progress/difficulty"), "1 / 2");
    EXPECT_EQ(game.TextOf("progress/playType"), "1 / 4");
    // Won first, then the furthest on. Winning one does not add to the badge.
    EXPECT_THAT(RowOrder(), ElementsAre("any", "time", "category", "difficulty", "playType"));
    const ChallengeBoard& board = ChallengeBoard::Current();
    // Unclaimed here means won and waiting to be claimed, which holds for "any" and "time".
    EXPECT_EQ(std::tuple(board.TotalChallenges(), board.UnclaimedChallenges(), board.ClaimedChallenges()),
              std::tuple(5, 2, 0));
    game.Tap("backArrow");
    EXPECT_EQ(Badge(), "5");

    // The pause is what saves the progress, since the kill after it gives no further chance.
    game.SetPaused(true);
    game.Kill();
    EXPECT_EQ(SavedField(TimeKey, "Status"), "Completed");
    EXPECT_EQ(SavedField(CategoryKey, "CompletedGames"), 2);
}

TEST_F(Challenges, AClaimPaysOnceAndStaysClaimedWhenTheGameIsKilledRightAfter) {
    QJsonObject challenges = OneWon();
    // One game is enough, so that a single solved level wins it, and 7 differs from the rewards of
    // the other slots.
    challenges[AnyKey] = Stored("BaseChallengeData", 0, 1, "InProgress", {}, 7);
    RestartWith(challenges);
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    OpenChallenges();
    // Read after the coins for the level have come in, so that the claim alone makes the
    // difference.
    const int won = game.TextOf("coins").toInt();
    EXPECT_EQ(game.TextOf("progress/any"), "1 / 1");
    EXPECT_EQ(game.TextOf("reward/any"), "7");

    game.Tap("claim/any");
    ASSERT_TRUE(game.IsOpen(Popup::ChallengesReward));
    EXPECT_EQ(game.TextOf("challengeReward"), "7");
    EXPECT_THAT(TextsIn("claimWithAd"), Contains("X3"));
    EXPECT_FALSE(game.IsShown("closePopup"));
    game.QuickTap("claim");
    // The second tap follows at once, before the claim has run its course, and must not pay again.
    game.QuickTap("claim");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(Popup::ChallengesReward));
    EXPECT_EQ(game.TextOf("coins").toInt(), won + 7);
    EXPECT_FALSE(game.IsShown("claim/any"));
    EXPECT_EQ(ChallengeBoard::Current().ClaimedChallenges(), 1);
    game.Tap("backArrow");
    EXPECT_EQ(Badge(), "4");

    // No pause or quit comes before this kill, so the claim must have been saved as it was made.
    game.Kill();
    game.Launch();
    EXPECT_EQ(game.TextOf("coins").toInt(), won + 7);
    EXPECT_EQ(Badge(), "4");
    OpenChallenges();
    EXPECT_FALSE(game.IsShown("claim/any"));
    // Claimed challenges sink to the end of the list.
    EXPECT_EQ(RowOrder().last(), "any");
}

TEST_F(Challenges, AClaimCutShortByAKillIsOfferedAgainAtTheNextLaunchAndPaidOnce) {
    for (const bool duringItsAd : {false, true}) {
        SCOPED_TRACE(duringItsAd ? "killed during the ad, which paused the game" : "killed on the popup");
        RestartWith(OneWon());
        // Read anew in each round, because the restart replaces the challenges but leaves the
        // coins of the round before.
        const int coins = game.TextOf("coins").toInt();
        OpenChallenges();
        game.Tap("claim/any");
        ASSERT_TRUE(game.IsOpen(Popup::ChallengesReward));
        game.KillOnReward(duringItsAd);

        game.Launch();
        // Neither half of the claim may have been saved alone: coins without the mark could be had
        // twice, and the mark without coins would lose the reward.
        EXPECT_EQ(game.TextOf("coins").toInt(), coins);
        EXPECT_EQ(Badge(), "5");
        OpenChallenges();
        game.Tap("claim/any");
        game.Tap("claim");
        EXPECT_EQ(game.TextOf("coins").toInt(), coins + 14);
        // A second kill, right after the payment, shows that the coins and the mark were both
        // saved with it.
        game.Kill();
        game.Launch();
        EXPECT_EQ(game.TextOf("coins").toInt(), coins + 14);
        EXPECT_EQ(Badge(), "4");
    }
}

TEST_F(Challenges, TheAdPaysThreeTimesTheRewardOnceWhateverIsTappedWhileItsRewardArrives) {
    RestartWith(OneWon());
    OpenChallenges();
    game.Tap("claim/any");
    game.Tap("claimWithAd");
    // The ad has to run its full length before its reward can be collected.
    game.Wait(AdCard::Duration);
    game.QuickTap("collectAd");
    // These taps land while the reward is still on its way, when either could start a second
    // payment.
    game.QuickTap("claim");
    game.QuickTap("claimWithAd");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(Popup::ChallengesReward));
    // 250 + 3 * 14 = 292; a plain claim on top of it would make 306.
    EXPECT_EQ(game.TextOf("coins"), "292");
    EXPECT_THAT(Reported("Rewarded"), ElementsAre(QVariantMap{{"Placement", "ChallengesReward"}}));
}

TEST_F(Challenges, AClaimDuringAPageTransitionIsRefusedAndCanBeMadeAfterwards) {
    RestartWith(OneWon());
    OpenChallenges();
    // A quick tap does not wait for the page change, so the tap on the claim falls into it. The
    // assertion makes sure that it does.
    game.QuickTap("backArrow");
    ASSERT_TRUE(NavigationManager::Instance().IsAnimating());
    game.QuickTap("claim/any");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_FALSE(game.IsOpen(Popup::ChallengesReward));
    // The refused claim leaves the challenge won and unclaimed, so the reward is not lost.
    EXPECT_EQ(SavedField(AnyKey, "Status"), "Completed");
    EXPECT_EQ(Badge(), "5");

    OpenChallenges();
    game.Tap("claim/any");
    EXPECT_TRUE(game.IsOpen(Popup::ChallengesReward));
    game.Tap("claim");
    EXPECT_EQ(SavedField(AnyKey, "Status"), "Claimed");
}

} // namespace
