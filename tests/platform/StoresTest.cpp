/*
 * Checks the desktop stores on real files: JSON saves, preferences and the analytics log. The
 * tests write through a store or put broken content straight into its file, then compare what
 * loads with the bytes on disk. Where a failure is expected, its message is taken from the log,
 * mostly with the number of times it should appear.
 */
#include <QJsonDocument>
#include <csignal>

#include "framework/player/StatsDataSo.h"
#include "framework/save/Saves.h"
#include "framework/utility/PreferencesExtensions.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/IniPreferences.h"
#include "services/ranking/RankingRecord.h"
#include "support/GameTest.h"

namespace {

using Stores = GameTest;

/// Lets no file grow beyond a few bytes for as long as it lives.
struct FullDisk : ProcessLimit {
    // A write beyond the 20 bytes raises SIGXFSZ, which would end the test program. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    FullDisk() : ProcessLimit(RLIMIT_FSIZE, 20) { std::signal(SIGXFSZ, SIG_IGN); }
};

TEST_F(Stores, ASaveFileIsOneJsonObjectAndKeysThatChangeTogetherCostOneWrite) {
    Saves::Save("area/file", "kept", PuzzleDifficulty::Hard);
    Saves::Save("area/file", {{"count", 3}, {"days", QList{1, 2}}, {"gone", true}});
    // One write for the single key and one for the three keys saved together.
    EXPECT_EQ(game.services.store.writes, 2);
    Saves::DeleteKey("area/file", "gone");

    // The keys come out in alphabetical order, not in the order of saving, and the enum is stored
    // by its name.
    EXPECT_EQ(game.ReadFile("area/file"), R"({"count":3,"days":[1,2],"kept":"Hard"})");
    EXPECT_TRUE(Saves::KeyExists("area/file", "count"));
    EXPECT_FALSE(Saves::KeyExists("area/file", "gone"));
    EXPECT_EQ(Saves::Load("area/other", "count", 7), 7);
}

TEST_F(Stores, AFullDiskLeavesTheOldFileWholeAndTheNewValueIsSavedOnceThereIsRoom) {
    Saves::Save("file", "key", QString("old"));
    {
        const FullDisk fullDisk;
        // The new content takes 110 bytes, far over the limit of 20.
        Saves::GuardedAgainstFileErrors([] { Saves::Save("file", "key", QString(100, 'x')); });
        EXPECT_EQ(game.ReadFile("file"), R"({"key":"old"})");
        // The game goes on with the new value from memory while the disk still holds the old one.
        EXPECT_EQ(Saves::Load<QString>("file", "key"), QString(100, 'x'));
    }
    // Nor could it be kept on disk.
    EXPECT_EQ(game.log.Take("The file is open elsewhere or there was not enough storage space"), 1);
    EXPECT_EQ(game.log.Take("Kept to be saved"), 2);
    // No half-written or temporary file may stay behind.
    EXPECT_THAT(QDir(game.folder.path()).entryList(QDir::Files), ElementsAre("file", "preferences.ini"));

    // The limit is gone with its scope, so this second attempt succeeds without the value being
    // saved again.
    PlatformServices::Current().saves->Flush();
    EXPECT_EQ(game.ReadFile("file"), R"({"key":")" + QByteArray(100, 'x') + R"("})");
}

TEST_F(Stores, ADamagedFileFailsToLoadAndIsKeptAsideByTheNextWrite) {
    // The first is JSON cut short, the second is valid JSON but no object. Both rounds share a
    // folder, so the second finds "file.damaged" taken and must use "file.damaged-2" rather than
    // overwrite it.
    for (const auto& [damage, aside] :
         {std::pair{R"({"key":4)", "file.damaged"}, {"[4]", "file.damaged-2"}}) {
        game.WriteFile("file", damage);
        int value = 9;
        Saves::TryLoad("file", "key", value, 0);
        // On a failed load the variable keeps its 9 and does not get the default of 0.
        EXPECT_EQ(value, 9);
        EXPECT_EQ(game.log.Take("Fail to load: "), 1);

        Saves::Save("file", "key", 5);
        EXPECT_EQ(Saves::Load<int>("file", "key"), 5);
        EXPECT_EQ(game.ReadFile(aside), damage);
    }
}

TEST_F(Stores, AValueOfTheWrongTypeIsAFailedLoad) {
    // Nothing is converted or rounded: "7" is no int, 1 is no bool, and one null spoils the whole
    // list. 3000000000 is over an int's largest value, 2147483647, but loads as a qint64. "Tricky"
    // is not the name of any difficulty.
    game.WriteFile("file",
                   R"({"text":"7","real":1.5,"huge":3000000000,"one":1,"name":"Tricky","mixed":[1,null]})");

    EXPECT_THROW(Saves::Load<int>("file", "text"), SaveFormatError);
    EXPECT_THROW(Saves::Load<int>("file", "real"), SaveFormatError);
    EXPECT_THROW(Saves::Load<int>("file", "huge"), SaveFormatError);
    EXPECT_THROW(Saves::Load<bool>("file", "one"), SaveFormatError);
    EXPECT_THROW(Saves::Load<QString>("file", "one"), SaveFormatError);
    EXPECT_THROW(Saves::Load<PuzzleDifficulty>("file", "name"), SaveFormatError);
    EXPECT_THROW(Saves::Load<PuzzleDifficulty>("file", "one"), SaveFormatError);
    EXPECT_THROW(Saves::Load<QList<int>>("file", "mixed"), SaveFormatError);
    EXPECT_EQ(Saves::Load<qint64>("file", "huge"), 3'000'000'000);
}

TEST_F(Stores, OneValueOfTheWrongTypeCostsOnlyItselfAndNotTheKeysAfterIt) {
    using namespace SavingData;
    // The ranking id should be text and is the number 7. In the statistics further down, the best
    // time is the text "fast".
    game.WriteFile(Ranking::FileName,
                   QString(R"({"%1":7,"%2":"Ada","%3":true})")
                       .arg(Ranking::RankingIdKey, Ranking::UsernameKey, Ranking::DataDeletedKey)
                       .toUtf8());
    RankingRecord ranking;
    ranking.LoadData();
    EXPECT_EQ(ranking.username, "Ada");
    EXPECT_TRUE(ranking.rankingDataDeleted);

    const QString statsFile = Stats::StatsDataFilename(PuzzleDifficulty::Medium);
    game.WriteFile(statsFile, QString(R"({"%1":"fast","%2":12,"%3":4})")
                                  .arg(Stats::BestTimeKey, Stats::SolvedPuzzlesKey, Stats::OnlinePuzzlesKey)
                                  .toUtf8());
    StatsDataSo stats{PuzzleDifficulty::Medium};
    stats.LoadData();
    EXPECT_EQ(stats.solvedPuzzles, 12);
    EXPECT_EQ(stats.onlinePuzzles, 4);
    // One failure from each of the two files.
    EXPECT_EQ(game.log.Take("Fail to load"), 2);
}

TEST_F(Stores, PreferencesSurviveARestartAndADamagedFileIsKeptAside) {
    PreferencesExtensions::SetBool("FirstTime", false);
    Preferences().SetString("DivisionSign", "÷");
    game.WriteFile("preferences.ini", game.ReadFile("preferences.ini") + "a broken line\n");
    // Reading skips the broken line and still finds the good entries.
    EXPECT_EQ(IniPreferences(game.folder.path(), game.services.store).GetInt("FirstTime", 1), 0);

    // This first write after the damage puts the broken file aside, and the new one must carry
    // over the entries that could be read.
    IniPreferences(game.folder.path(), game.services.store).SetInt("5-3-2025", 6);
    const IniPreferences reopened(game.folder.path(), game.services.store);
    EXPECT_EQ(reopened.GetInt("FirstTime", 1), 0);
    EXPECT_EQ(reopened.GetString("DivisionSign", "/"), "÷");
    // Text asked for as a number gives the caller's default.
    EXPECT_EQ(reopened.GetInt("DivisionSign", 4), 4);
    EXPECT_EQ(reopened.GetInt("5-3-2025", 0), 6);
    EXPECT_TRUE(game.ReadFile("preferences.ini.damaged").contains("a broken line"));
}

TEST_F(Stores, TheAnalyticsFileNeedsConsentAndStaysBoundedInWholeLines) {
    AnalyticsFile sink(game.folder.path());
    sink.SetCollectionEnabled(true);
    // Collection is enabled, but without consent to storage the event is dropped, not held back
    // until consent comes.
    sink.LogEvent("Refused", {});
    EXPECT_EQ(game.ReadFile("analytics.jsonl"), "");

    sink.SetConsent(AnalyticsConsent::AnalyticsStorage, true);
    // Offers about 1.2 million bytes in lines of over 4,000 each, to push the file against its
    // limit.
    for (qint64 i = 0; i < 300; ++i) sink.LogEvent("Filler", {{"Text", QString(4000, 'x')}});
    sink.LogEvent("Last", {{"Count", qint64{7}}});

    const QByteArray content = game.ReadFile("analytics.jsonl");
    const QByteArrayList lines = content.trimmed().split('\n');
    EXPECT_LE(content.size(), AnalyticsFile::MaxBytes);
    // The first line left must still parse: room is made by dropping whole lines, never by cutting
    // into one.
    EXPECT_TRUE(QJsonDocument::fromJson(lines.first()).isObject());
    EXPECT_EQ(lines.last(), R"({"event":"Last","parameters":{"Count":7}})");
}

} // namespace
