/*
 * Plays short games on a save store that can be told to fail reads or writes, or to be read-only,
 * and checks what a later launch finds. The usual path is to play and note what the game shows,
 * bring in a fault, play on, lift the fault and launch again. Values that were seen are then
 * compared with those found, and files byte for byte where they must not have changed. The log is
 * part of the result: a test takes out the messages its fault should cause before it checks that
 * no other problems are left.
 */
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

#include "framework/player/GameOptions.h"
#include "framework/player/PlayerProfile.h"
#include "framework/player/PlayerRecord.h"
#include "framework/player/StatsDataSo.h"
#include "framework/puzzle/GameManager.h"
#include "framework/save/SavingData.h"
#include "support/CrossMathPlayer.h"
#include "support/GameTest.h"
#include "support/NumericalPlayer.h"
#include "support/SticksPlayer.h"

namespace {

/// What a player would find again after a restart.
struct Progress {
    QString coins;
    int solvedSticks = 0;
    bool timerShown = false;
    QString name;
    int avatar = 0;

    // Compares all the fields, the avatar included. The counts of lost values in the tests below
    // compare four of them and leave the avatar out.
    bool operator==(const Progress&) const = default;

    // The coins are read from the page and the rest from the player's objects, so the game must be
    // running on a page that shows the balance.
    static Progress Of(const TestGame& game) {
        return {game.TextOf("coins"), GameManager::Instance().SolvedPuzzlesByCategory(PuzzleCategory::Sticks),
                GameOptions::IsOptionEnabled(Option::Timer), PlayerProfile::Current().Username(),
                PlayerProfile::Current().AvatarIndex()};
    }
};

/// A short first game: a level solved and its coins taken, an option switched, and the game closed. Gives
/// what the game showed before it closed.
Progress PlayShortJourney(TestGame& game) {
    game.Launch();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    game.OpenFromMenu("menuSettings");
    game.Tap("timerSwitch");
    game.Tap("backArrow");
    // Taken before the game closes, because the page is gone afterwards.
    const Progress shown = Progress::Of(game);
    game.Quit();
    return shown;
}

/// The JSON files of the data folder, by their path in it: the saves, the embedded leaderboards and the
/// reminders' schedule.
QStringList SaveFiles(const TestGame& game) {
    const QDir folder(game.DataPath(""));
    QStringList files;
    // The iterator promises no order, so callers must not rely on the sequence of the files.
    QDirIterator found(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = folder.relativeFilePath(found.next());
        // The three names are files that are not a single JSON object, and names that end in
        // ".damaged" are copies the game has set aside. Without this, the check for whole files
        // would fail on them.
        if (!QStringList{"pelloquin.lock", "preferences.ini", "analytics.jsonl"}.contains(file) &&
            !file.endsWith(".damaged"))
            files.append(file);
    }
    return files;
}

/// The save files with what they hold.
QMap<QString, QByteArray> Contents(const TestGame& game) {
    QMap<QString, QByteArray> contents;
    for (const QString& file : SaveFiles(game)) {
        // Callers compare these bytes across a run in which the saves must stay as they are. The
        // leaderboards are not held to that.
        if (file != "leaderboards.json") contents[file] = game.ReadFile(file);
    }
    return contents;
}

// Has no game of its own: each test builds the games it needs, so one test can run many of them
// one after another, each with its own fault.
class SavesUnderFault : public testing::Test {
protected:
    /// Fails unless every save file is whole, or is the one left as it was damaged, and nothing but the
    /// expected trouble was logged.
    static void ExpectSoundFolder(TestGame& game, const std::string& context, const QString& damaged = {},
                                  const QByteArray& damage = {}) {
        for (const QString& file : SaveFiles(game)) {
            const QByteArray content = game.ReadFile(file);
            // A damaged file may stay exactly as it was. If the game wrote to it, it is checked
            // like the others and has to be a whole object again.
            if (file == damaged && content == damage) continue;
            EXPECT_TRUE(QJsonDocument::fromJson(content).isObject()) << file.toStdString() << context;
        }
        // Callers take the messages they expect out of the log first, since whatever remains fails
        // the test here.
        EXPECT_THAT(game.log.Problems(), IsEmpty()) << context;
    }
};

TEST_F(SavesUnderFault, AFailedWriteAtAnyPointOfAJourneyCostsAtMostWhatItWasWriting) {
    // The run without a fault counts the writes of the journey, and that number sets how many
    // rounds the loop below makes.
    int writes = 0;
    {
        TestGame game;
        const Progress shown = PlayShortJourney(game);
        // Read before the next launch, so that writes made by that launch are not counted in.
        writes = game.services.store.writes;
        game.Launch();
        EXPECT_EQ(Progress::Of(game), shown);
        EXPECT_EQ(shown.solvedSticks, 1);
        ExpectSoundFolder(game, "without a fault");
    }
    // Guards the loop: with few or no writes it would pass while testing next to nothing.
    ASSERT_GT(writes, 5);

    for (int failing = 1; failing <= writes; ++failing) {
        const std::string context =
            QString(" with write %1 of %2 failing").arg(failing).arg(writes).toStdString();
        TestGame game;
        // Writes are numbered from 1 in a new game, so round 3 lets two writes through and fails
        // the third.
        game.services.store.failingWrite = failing;
        const Progress shown = PlayShortJourney(game);
        // The same failure can be logged in either of two wordings. Their sum must be one: the
        // failed write is reported, and reported once.
        EXPECT_EQ(game.log.Take("the disk is full") + game.log.Take("not enough storage space"), 1)
            << context;

        // No write has the number 0, so this turns the fault off before the launch that looks for
        // what was saved.
        game.services.store.failingWrite = 0;
        game.Launch();
        const Progress found = Progress::Of(game);
        // Each value lives in a file of its own, so one lost write loses one of them at most.
        const int lost = (found.coins != shown.coins) + (found.solvedSticks != shown.solvedSticks) +
                         (found.timerShown != shown.timerShown) + (found.name != shown.name);
        EXPECT_LE(lost, 1) << context << ": " << found.coins.toStdString() << " coins, " << found.solvedSticks
                           << " solved, timer " << found.timerShown << ", " << found.name.toStdString();
        ExpectSoundFolder(game, context);
    }
}

/// Every value of the file's object given a value of another kind, as a file from some other version might.
QByteArray Mistyped(const QByteArray& content) {
    // Content that is not a JSON object, such as the preferences, reads as an empty one. The loop
    // then does nothing and the file becomes an empty object.
    QJsonObject object = QJsonDocument::fromJson(content).object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const QJsonValue value = entry.value();
        // Each branch picks a kind that differs from the one it replaces, and nested objects and
        // nulls fall to the last. Only values change and no key is added or removed, so the
        // iterator stays valid.
        if (value.isString())
            *entry = 12345;
        else if (value.isDouble())
            *entry = "twelve";
        else if (value.isBool())
            *entry = QJsonArray{true};
        else if (value.isArray())
            *entry = QJsonObject{{"0", 1}};
        else
            *entry = QJsonArray{1, "two"};
    }
    return QJsonDocument(object).toJson();
}

TEST_F(SavesUnderFault, ADamagedFileIsSetAsideAndCostsNothingInTheOthers) {
    QMap<QString, QByteArray> folder;
    Progress shown;
    {
        TestGame game;
        shown = PlayShortJourney(game);
        QStringList files = SaveFiles(game);
        // Added by hand because SaveFiles leaves the preferences out, though they hold player data
        // that can be damaged too.
        files.append("preferences.ini");
        for (const QString& file : files) folder[file] = game.ReadFile(file);
    }
    const std::pair<const char*, std::function<QByteArray(const QByteArray&)>> damages[]{
        {"cut short", [](const QByteArray& content) { return content.left(content.size() / 2); }},
        {"garbled", [](const QByteArray& content) { return QByteArray(content.size(), '\x9c'); }},
        {"mistyped", Mistyped},
        {"emptied", [](const QByteArray&) { return QByteArray(); }},
    };
    // Tries each file with each kind of damage in a new game. The whole folder is written out
    // again with a single file changed, so the damage cannot carry over.
    for (const QString& damaged : folder.keys()) {
        for (const auto& [kind, change] : damages) {
            const std::string context = (damaged + " " + kind).toStdString();
            TestGame game;
            const QByteArray damage = change(folder[damaged]);
            for (const auto& [file, content] : folder.asKeyValueRange())
                game.WriteFile(file, file == damaged ? damage : content);
            game.Launch();
            const Progress found = Progress::Of(game);
            // Each difference counts as one. A damaged file may cost the value it holds, but two
            // differences mean that the damage reached another file's value.
            const int lost = (found.coins != shown.coins) + (found.solvedSticks != shown.solvedSticks) +
                             (found.timerShown != shown.timerShown) + (found.name != shown.name);
            EXPECT_LE(lost, 1) << context;
            game.log.Take("Fail to load");
            // A challenge that cannot be read is an error of its own, and is replaced.
            if (damaged == SavingData::Challenges::FileName) {
                // Either wording will do and there may be several messages, so the sum has to be
                // above zero instead of an exact number.
                EXPECT_GT(
                    game.log.Take("the file is damaged") + game.log.Take("not a record of a known kind"), 0)
                    << context;
            }
            ExpectSoundFolder(game, context, damaged, damage);
        }
    }
}

TEST_F(SavesUnderFault, AReadOnlyFolderStillLetsTheGameBePlayed) {
    TestGame game;
    game.Launch();
    game.RestartWithoutRewardPopups();
    game.Quit();
    QMap<QString, QByteArray> saved;
    // The embedded leaderboards stand for a server, and keep their own file.
    for (const QString& file : SaveFiles(game)) {
        if (file != "leaderboards.json") saved[file] = game.ReadFile(file);
    }
    // Set after the folder's contents were read with the game closed, so the comparison at the end
    // covers the whole read-only run.
    game.services.store.isReadOnly = true;
    game.Launch();
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    int coins = game.TextOf("coins").toInt();
    for (int solved = 1; solved <= 3; ++solved) {
        SolveCrossMath(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win) << solved;
        game.CollectWinCoins();
        // The balance has to grow on screen after each win although nothing can be written, so the
        // game must go on with the values in memory.
        EXPECT_GT(game.TextOf("coins").toInt(), coins) << solved;
        coins = game.TextOf("coins").toInt();
        game.Tap("newGameButton");
        game.Tap("pickEasy");
    }
    // Asks for at least six refusals, counted over both wordings, which shows that the run did try
    // to save.
    EXPECT_GT(
        game.log.Take("the folder is read-only") + game.log.Take("You do not have the required permissions"),
        5);
    EXPECT_THAT(game.log.Problems(), IsEmpty());
    for (const auto& [file, content] : saved.asKeyValueRange())
        EXPECT_EQ(game.ReadFile(file), content) << file.toStdString();
}

/// Solves the next Sticks level, takes its coins and goes Home.
void SolveALevel(TestGame& game) {
    // Needs a level that was not solved before, as a repeated one skips the win page and leaves no
    // coins to take.
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
}

// Starts from a page where the menu can be reached. If the profile cannot be saved, the game stays
// on the Profile page.
void Rename(TestGame& game, const QString& name) {
    game.OpenFromMenu("menuProfile");
    game.Type("nameField", name);
    game.Tap("saveProfile");
}

TEST_F(SavesUnderFault, ARunThatCanReadNoFileWritesOverNoneAndTheNextLaunchFindsWhatBothRunsDid) {
    TestGame game;
    PlayShortJourney(game);
    game.Launch();
    game.OpenFromMenu("menuProfile");
    game.Tap("avatars/rocket");
    game.Type("nameField", "Ada");
    game.Tap("saveProfile");
    const Progress before = Progress::Of(game);
    const int points = PlayerRecord::Current().TotalPoints();
    game.Quit();
    QMap<QString, QByteArray> saved = Contents(game);
    // Contents covers the JSON saves alone, so the preferences are added for the comparison.
    saved["preferences.ini"] = game.ReadFile("preferences.ini");

    // The player goes on as a newcomer would, and ends the run before any read has worked. The tutorials
    // would come again, but the calculations have none.
    game.services.store.failReads = true;
    game.Launch();
    EXPECT_EQ(game.TextOf("coins"), "0");
    game.StartLevel(PuzzleCategory::Calculation);
    SolveNumerical(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    // The run began with a shown balance of 0, so the whole balance is what this run has earned.
    const int earned = game.TextOf("coins").toInt();
    ASSERT_GT(earned, 0);
    Rename(game, "Bea");
    game.OpenFromMenu("menuSettings");
    game.Tap("soundSwitch");
    game.Tap("backArrow");
    // Challenges and spins have saves of their own, so a visit gives those pages a chance to write
    // over files they could not read.
    for (const char* tile : {"challengesTile", "spinTile"}) {
        game.Tap(tile);
        game.Tap("backArrow");
    }
    game.Quit();
    for (const auto& [file, content] : saved.asKeyValueRange())
        EXPECT_EQ(game.ReadFile(file), content) << file.toStdString();
    // A file that cannot be read is not treated as damaged, so nothing may have been set aside.
    EXPECT_THAT(QDir(game.DataPath("")).entryList({"*.damaged*"}, QDir::Files, QDir::NoSort), IsEmpty());
    // A challenge that cannot be read is replaced for the run, which is worth an error.
    EXPECT_GT(game.log.Take(SavingData::Challenges::FileName), 0);
    game.log.Take("Kept to be saved");
    game.log.Take("The preferences could not be read");

    game.services.store.failReads = false;
    game.Launch();
    const Progress after = Progress::Of(game);
    // Amounts of the two runs are added, while for a choice the later one wins. With 40 coins
    // saved and 30 earned the balance is 70, but the name is simply the new one.
    EXPECT_EQ(after.coins.toInt(), before.coins.toInt() + earned);
    EXPECT_EQ(after.solvedSticks, before.solvedSticks);
    EXPECT_EQ(GameManager::Instance().SolvedPuzzlesByCategory(PuzzleCategory::Calculation), 1);
    EXPECT_EQ(after.timerShown, before.timerShown);
    EXPECT_EQ(after.name, "Bea");
    EXPECT_EQ(after.avatar, before.avatar);
    EXPECT_FALSE(GameOptions::IsOptionEnabled(Option::Sound));
    // Each run solved one puzzle worth the same points, so a proper sum is twice the first amount.
    EXPECT_EQ(PlayerRecord::Current().TotalPoints(), 2 * points);
    // What was kept aside has to be gone once it has been added, or the next launch could add it
    // again.
    EXPECT_THAT(QDir(game.DataPath("kept")).entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(SavesUnderFault, WhatALaunchMakesUpForValuesThatItCannotReadTakesNotTheirPlace) {
    TestGame game;
    game.Launch();
    Rename(game, "Ada");
    game.Quit();
    // For both files a launch fills in something of its own when it finds nothing to read, which
    // makes them the ones at risk of being overwritten.
    const QStringList files{SavingData::UserProfile::UserDataFilename, SavingData::Challenges::FileName};
    QMap<QString, QByteArray> saved;
    for (const QString& file : files) saved[file] = game.ReadFile(file);

    // A guest's name for the profile, and new challenges for the slots, stand in for them in this run.
    game.services.store.failingReads = files;
    game.Launch();
    EXPECT_THAT(PlayerProfile::Current().Username().toStdString(), testing::StartsWith("Guest"));
    game.Tap("challengesTile");
    game.Tap("backArrow");
    game.Quit();
    game.log.Take("Fail to load");
    EXPECT_GT(game.log.Take(SavingData::Challenges::FileName), 0);

    game.services.store.failingReads.clear();
    game.Launch();
    game.Quit();
    // The player chose nothing in the second run, so the files must be the same to the byte, even
    // after another launch that could read them and save.
    for (const QString& file : files) EXPECT_EQ(game.ReadFile(file), saved[file]) << file.toStdString();
}

TEST_F(SavesUnderFault, WhatIsChangedWhileTheFilesCannotBeReadMidRunIsSavedOnceTheyCanBe) {
    TestGame game;
    game.Launch();
    game.RestartWithoutRewardPopups();
    Saves::Save(SavingData::RouletteData::FileName, SavingData::RouletteData::FreeSpinsKey, 3);
    game.Restart();

    // Unlike in the tests that fail from the launch on, the game has already loaded its values
    // here and holds them in memory when reading stops working.
    game.services.store.failReads = true;
    SolveALevel(game);
    Rename(game, "Cleo");
    game.OpenFromMenu("menuSettings");
    game.Tap("timerSwitch");
    game.Tap("backArrow");
    game.Tap("spinTile");
    game.Tap("spinButton");
    game.Wait(9);
    game.Tap("claim");
    const QString spins = game.TextOf("spinsText");
    const bool timer = GameOptions::IsOptionEnabled(Option::Timer);
    game.Tap("backArrow");

    game.services.store.failReads = false;
    // A second level is solved in the same run with reading restored, so new values have to join
    // the kept ones without a launch in between.
    SolveALevel(game);
    const QString coins = game.TextOf("coins");
    const int points = PlayerRecord::Current().TotalPoints();
    game.Quit();
    game.log.Take("Kept to be saved");

    game.Launch();
    EXPECT_EQ(game.TextOf("coins"), coins);
    EXPECT_EQ(PlayerRecord::Current().TotalPoints(), points);
    EXPECT_EQ(PlayerProfile::Current().Username(), "Cleo");
    EXPECT_EQ(GameOptions::IsOptionEnabled(Option::Timer), timer);
    EXPECT_EQ(GameManager::Instance().SolvedPuzzlesByCategory(PuzzleCategory::Sticks), 2);
    // Taking the text before the slash leaves the count alone: "4 / 5" and "4 / 4" both give "4".
    game.Tap("spinTile");
    // The count stands over the total of that visit, and the spin is not offered again.
    EXPECT_EQ(game.TextOf("spinsText").section(" /", 0, 0), spins.section(" /", 0, 0));
}

TEST_F(SavesUnderFault, StatisticsOfARunThatCouldNotReadThemAreAddedToTheSavedOnes) {
    TestGame game;
    PlayShortJourney(game);
    const QString file = SavingData::Stats::StatsDataFilename(PuzzleDifficulty::Easy);
    // Loads the saved number afresh at each call, so it shows the file and not what the game has
    // in memory.
    const auto solved = [&] { return Saves::Load<int>(file, SavingData::Stats::SolvedPuzzlesKey); };
    ASSERT_EQ(solved(), 1);

    game.services.store.failingReads = {file};
    game.Launch();
    SolveALevel(game);
    // Reading works again before the quit, and no launch follows, so the run's statistics have to
    // be added while the game closes.
    game.services.store.failingReads.clear();
    game.Quit();
    game.log.Take("Kept to be saved");
    EXPECT_EQ(solved(), 2);
    // The run's win is added to the streak, which its record follows.
    StatsDataSo easy{PuzzleDifficulty::Easy};
    easy.LoadData();
    // A saved streak of 1 and the run's one win make 2. The best streak has to rise with it,
    // although the run by itself never saw more than 1.
    EXPECT_EQ(easy.currentWinStreak, 2);
    EXPECT_EQ(easy.bestWinStreak, 2);
}

TEST_F(SavesUnderFault, ALevelWhoseProgressCannotBeReadPaysNothingWhenItIsSolvedAgain) {
    TestGame game;
    game.Launch();
    game.RestartWithoutRewardPopups();
    SolveALevel(game);
    const QString coins = game.TextOf("coins");
    const int points = PlayerRecord::Current().TotalPoints();
    game.Quit();

    // Only the progress of the Sticks levels is unreadable. Coins and points load as usual, so a
    // second payment would show in them.
    game.services.store.failingReads = {SavingData::Puzzles::LevelDataFilename(PuzzleCategory::Sticks)};
    game.Launch();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    // Played as a level solved before, it goes straight on to the next.
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(game.TextOf("coins"), coins);
    game.Quit();
    game.log.Take("Fail to load");

    game.services.store.failingReads.clear();
    game.Launch();
    EXPECT_EQ(game.TextOf("coins"), coins);
    EXPECT_EQ(PlayerRecord::Current().TotalPoints(), points);
    // One solved puzzle as before: playing the level again must not be counted as new progress.
    EXPECT_EQ(GameManager::Instance().SolvedPuzzlesByCategory(PuzzleCategory::Sticks), 1);
}

TEST_F(SavesUnderFault, AnOptionSwitchedWhileItsFileCannotBeReadIsSavedOnceItCanBe) {
    TestGame game;
    PlayShortJourney(game);
    game.Launch();
    game.OpenFromMenu("menuSettings");
    const QByteArray saved = game.ReadFile(SavingData::Settings::FileName);

    game.services.store.failingReads = {SavingData::Settings::FileName};
    game.Tap("soundSwitch");
    EXPECT_EQ(game.ReadFile(SavingData::Settings::FileName), saved);
    // Exactly one message: a single switch makes a single change to keep, and the file itself is
    // left alone.
    EXPECT_EQ(game.log.Take("Kept to be saved"), 1);

    game.services.store.failingReads.clear();
    game.Restart();
    EXPECT_FALSE(GameOptions::IsOptionEnabled(Option::Sound));
}

TEST_F(SavesUnderFault, CoinsOfARunWhoseBalanceCouldNotBeReadAreAddedToTheSavedBalanceOnce) {
    TestGame game;
    game.Launch();
    game.RestartWithoutRewardPopups();
    game.RestartWithCoins(300);
    const QByteArray saved = game.ReadFile(SavingData::ShopData::FileName);
    game.services.store.failingReads = {SavingData::ShopData::FileName};
    game.Restart();
    EXPECT_EQ(game.TextOf("coins"), "0");

    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    // The balance started at 0 in this run, so the number on screen is the reward itself.
    const int reward = game.TextOf("coins").toInt();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(game.ReadFile(SavingData::ShopData::FileName), saved);

    game.services.store.failingReads.clear();
    // Pausing and resuming is enough for the game to read the saved balance again and add the kept
    // coins, with no restart.
    game.SetPaused(true);
    game.SetPaused(false);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("coins").toInt(), 300 + reward);

    game.Tap("homeButton");
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Restart();
    // The second level pays the same reward. If the first had been added again at the restart, the
    // balance would be 300 and three rewards.
    EXPECT_EQ(game.TextOf("coins").toInt(), 300 + 2 * reward);
    game.log.Take("Kept to be saved");
}

TEST_F(SavesUnderFault, ASpendThatTheSavedBalanceCoversIsPaidOnceTheBalanceReadsAgain) {
    TestGame game;
    game.Launch();
    game.RestartWithoutRewardPopups();
    game.RestartWithCoins(300);
    game.services.store.failingReads = {SavingData::ShopData::FileName};
    game.Restart();
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    ASSERT_EQ(game.TextOf("coins"), "0");

    game.services.store.failingReads.clear();
    // The game still shows 0, and there is no pause or restart after reading works again. The
    // purchase itself has to look up the 300 saved coins instead of offering more.
    game.Tap("hintButton");
    EXPECT_FALSE(game.IsOpen(Popup::GetMoreCoins));
    EXPECT_LT(game.TextOf("coins").toInt(), 300);
}

TEST_F(SavesUnderFault, ANameThatCanNeitherBeSavedNorKeptIsNotShownAsSaved) {
    TestGame game;
    game.Launch();
    // With the folder read-only, neither the profile nor a kept copy of the change can be written,
    // so the game has nowhere to put the new name.
    game.services.store.isReadOnly = true;
    Rename(game, "Dora");
    EXPECT_EQ(game.TextOf("toastTitle"), "The profile could not be saved");
    EXPECT_EQ(game.CurrentPage(), PageName::Profile);
    // The wait separates the two tries, so that the message read next belongs to the second. A
    // failed first try must not make the name count as saved already.
    game.Wait(5);
    game.Tap("saveProfile");
    EXPECT_EQ(game.TextOf("toastTitle"), "The profile could not be saved") << "nor at the second try";

    game.services.store.isReadOnly = false;
    game.Wait(5);
    game.Tap("saveProfile");
    EXPECT_EQ(game.TextOf("toastTitle"), "Profile saved");
    game.Restart();
    EXPECT_EQ(PlayerProfile::Current().Username(), "Dora");
    game.log.Take("the folder is read-only");
    game.log.Take("Kept to be saved");
}

TEST_F(SavesUnderFault, ABalanceThatIsDamagedStartsAgainAndKeepsWhatTheRunEarns) {
    const QByteArray key = SavingData::ShopData::CoinsKey;
    // One text breaks off inside the number and lacks its closing brace, so it is no JSON at all.
    // The other is valid JSON whose balance is text instead of a number.
    const std::pair<const char*, QByteArray> damages[]{
        {"cut short", R"({")" + key + R"(": 3)"},
        {"mistyped", R"({")" + key + R"(": "three hundred"})"},
    };
    for (const auto& [kind, damage] : damages) {
        TestGame game;
        game.Launch();
        game.RestartWithoutRewardPopups();
        game.RestartWithCoins(300);
        game.Quit();
        // Written while the game is closed, so that the running game cannot save over it.
        game.WriteFile(SavingData::ShopData::FileName, damage);
        game.Launch();
        game.log.Take("Fail to load");
        game.StartLevel(PuzzleCategory::Sticks);
        SolveSticks(game);
        game.CollectWinCoins();
        const QString shown = game.TextOf("coins");
        // If the run earned nothing, the comparison after the restart would hold between two zeros
        // and prove nothing.
        ASSERT_GT(shown.toInt(), 0) << kind;

        game.Restart();
        // Unlike a file that cannot be read for a time, a damaged one has no old balance to add
        // to, so the shown amount alone comes back.
        EXPECT_EQ(game.TextOf("coins"), shown) << kind;
    }
}

} // namespace
