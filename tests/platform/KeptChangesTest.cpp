/*
 * Checks what becomes of changes saved while their file cannot be read: they wait in journals
 * under "kept", the file stays as it is, and a later read that works merges them in. Most tests
 * save in a run with failing reads, start another with working ones, and compare the values and
 * journals. The merge that goes with a change decides how the run's value meets the saved one. The
 * last test asks the same of the preferences.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "framework/save/Saves.h"
#include "platform/desktop/IniPreferences.h"
#include "support/GameTest.h"

namespace {

class KeptChangesTest : public GameTest {
protected:
    /// A new launch of the game on the same folder, with the reads of the file failing or not.
    void NewRun(bool failing) {
        game.services.store.failingReads = failing ? QStringList{"file"} : QStringList{};
        game.services.store.BeginRun();
    }

    // Also empty when the folder does not exist, so it can be asked before anything was kept.
    QStringList Journals() const { return QDir(game.DataPath("kept")).entryList(QDir::Files); }

    /// 443 coins saved, and a run that could not read them and won 10.
    void KeepTenCoinsOfARunThatCouldNotReadThem() {
        Saves::Save("file", "coins", 443);
        NewRun(true);
        EXPECT_THROW(Saves::Read("file", "coins"), SaveIoError);
        Saves::Save("file", "coins", 10, Merge::Add);
    }
};

TEST_F(KeptChangesTest, AChangeWhoseFileCannotBeReadIsSavedAtTheFirstReadThatWorksInAnyLaterRun) {
    Saves::Save("file", {{"name", QString("Ada")}, {"other", 1}});
    // The raw bytes, to show below that a run which cannot read the file does not write to it
    // either.
    const QByteArray saved = game.ReadFile("file");

    NewRun(true);
    Saves::Save("file", "name", QString("Bea"));
    EXPECT_EQ(game.ReadFile("file"), saved);
    // Keeping a change does not make its key readable: even the name just saved fails to load
    // while the file cannot be read.
    EXPECT_THROW(Saves::Load<QString>("file", "name"), SaveIoError);
    NewRun(true);
    Saves::Save("file", "extra", true);
    // One journal for each of the two failing runs. The second run must not overwrite what the
    // first one kept.
    EXPECT_EQ(Journals().size(), 2);

    NewRun(false);
    // "name" comes from the first failing run, "extra" from the second, and "other", which neither
    // touched, from the file.
    EXPECT_EQ(Saves::Load<QString>("file", "name"), "Bea");
    EXPECT_EQ(Saves::Load<int>("file", "other"), 1);
    EXPECT_TRUE(Saves::Load<bool>("file", "extra"));
    EXPECT_THAT(Journals(), IsEmpty());
    game.log.Take("Kept to be saved");
}

TEST_F(KeptChangesTest, WhatARunThatCouldNotReadCountedMeetsWhatIsSavedByItsMerge) {
    // Joined by "id": "a" is only in the file and stays, "b" is in both and takes the run's n of
    // 2, and "c" is new and goes to the end.
    const QJsonArray saved{QJsonObject{{"id", "a"}, {"n", 1}}, QJsonObject{{"id", "b"}, {"n", 1}}};
    const QJsonArray run{QJsonObject{{"id", "b"}, {"n", 2}}, QJsonObject{{"id", "c"}, {"n", 2}}};
    const QJsonArray joined{saved[0], run[0], run[1]};
    // For Merge::Smaller a saved 0 means that there is no value yet, so 8 wins over it.
    // Merge::Larger also orders dates written as text.
    const struct {
        const char* what;
        Merge merge;
        QJsonValue saved, run, expected;
    } cases[]{
        {"a name", Merge::Replace, "Ada", "Bea", "Bea"},
        {"coins", Merge::Add, 443, 10, 453},
        {"a time", Merge::Add, 2.5, 1.25, 3.75},
        {"levels solved", Merge::Larger, 5, 1, 5},
        {"a best time", Merge::Smaller, 12, 8, 8},
        {"a best time never set", Merge::Smaller, 0, 8, 8},
        {"a later date", Merge::Larger, "2027-01-04T10:00:00Z", "2027-01-03T10:00:00Z",
         "2027-01-04T10:00:00Z"},
        {"a list", Merge::Join, saved, run, joined},
    };
    for (const auto& [what, merge, before, value, expected] : cases) {
        game.WriteFile("file", QJsonDocument(QJsonObject{{"key", before}}).toJson());
        NewRun(true);
        EXPECT_THROW(Saves::Read("file", "key"), SaveIoError);
        // Written to the store directly, to give the merge and the "id" by which lists are joined.
        PlatformServices::Current().saves->Write("file", {{"key", value, merge, {"id"}}});

        NewRun(false);
        EXPECT_EQ(Saves::Read("file", "key"), expected) << what;
    }
    game.log.Take("Kept to be saved");
}

TEST_F(KeptChangesTest, ACountKeptInOneRunIsAddedOnceHoweverOftenItIsSavedAfterTheFileReadsAgain) {
    KeepTenCoinsOfARunThatCouldNotReadThem();
    game.services.store.failingReads.clear();
    // With Merge::Add a save gives the run's whole count so far, not a further step. 15 and then
    // 12 take the place of the kept 10, so the result is 443 + 12 = 455, not 443 + 10 + 15 + 12 =
    // 480.
    Saves::Save("file", "coins", 15, Merge::Add);
    Saves::Save("file", "coins", 12, Merge::Add);
    PlatformServices::Current().saves->Flush();
    EXPECT_EQ(Saves::Read("file", "coins"), 443 + 12);

    // Read again, the whole balance is the run's from now on.
    Saves::Save("file", "coins", 460, Merge::Add);
    NewRun(false);
    // Added to the 455 already in the file, it would be 915.
    EXPECT_EQ(Saves::Read("file", "coins"), 460);
    game.log.Take("Kept to be saved");
}

TEST_F(KeptChangesTest, AKeptChangeIsAppliedOnceThoughTheGameIsKilledBeforeItsJournalIsTidiedUp) {
    KeepTenCoinsOfARunThatCouldNotReadThem();
    const QString journal = "kept/" + Journals().value(0);
    const QByteArray kept = game.ReadFile(journal);
    ASSERT_FALSE(kept.isEmpty());

    NewRun(false);
    EXPECT_EQ(Saves::Read("file", "coins"), 453);
    // As if the game had been killed between writing the file and tidying up the journal.
    game.WriteFile(journal, kept);
    // The journal is back although its 10 coins are in the file. It must be recognised as applied,
    // or the balance would become 463.
    NewRun(false);
    EXPECT_EQ(Saves::Read("file", "coins"), 453);
    // The next save also removes the leftover journal.
    Saves::Save("file", "coins", 454);
    EXPECT_THAT(Journals(), IsEmpty());
    NewRun(false);
    EXPECT_EQ(Saves::Read("file", "coins"), 454);
    game.log.Take("Kept to be saved");
}

TEST_F(KeptChangesTest, PreferencesThatCannotBeReadStayAsTheyAreAndTakeTheRunsPointsOfTheSameDay) {
    // "daily" counts only for the day that begins at `since`, so it names "date" as the key to
    // compare with it. "total" is added whatever the date.
    const auto points = [](int daily, const QString& since) {
        return QList<Change>{{"date", QString("2027-01-04T12:00:00Z"), Merge::Larger},
                             {"daily", daily, Merge::Add, {}, "date", since},
                             {"total", daily, Merge::Add},
                             {"FirstTime", 0}};
    };
    // Saved on the same day, 40 + 3 gives 43. Saved the day before, the old 40 lapses and 3
    // remains. The total is 100 + 3 in both cases.
    for (const auto& [savedDate, expectedDaily] :
         {std::pair{"2027-01-04T08:00:00Z", 43}, {"2027-01-03T08:00:00Z", 3}}) {
        IniPreferences(game.folder.path(), game.services.store)
            .SetValues({{"date", savedDate}, {"daily", 40}, {"total", 100}, {"FirstTime", 1}});
        const QByteArray saved = game.ReadFile("preferences.ini");
        game.services.store.failingReads = {"preferences.ini"};
        {
            IniPreferences unread(game.folder.path(), game.services.store);
            EXPECT_TRUE(unread.IsUnread());
            // The saved 100 is unknown to this run, so the caller's default comes back. After the
            // store below, the run sees its own 3.
            EXPECT_EQ(unread.GetInt("total", 0), 0);
            unread.Store(points(3, "2027-01-04T00:00:00Z"));
            EXPECT_EQ(unread.GetInt("total", 0), 3);
        }
        game.services.store.failingReads.clear();
        EXPECT_EQ(game.ReadFile("preferences.ini"), saved) << savedDate;
        // A file that cannot be read is not taken for a damaged one, which would be put aside.
        EXPECT_FALSE(QFileInfo::exists(game.DataPath("preferences.ini.damaged"))) << savedDate;

        const IniPreferences next(game.folder.path(), game.services.store);
        EXPECT_EQ(next.GetInt("daily", 0), expectedDaily) << savedDate;
        EXPECT_EQ(next.GetInt("total", 0), 103) << savedDate;
        EXPECT_EQ(next.GetString("date", {}), "2027-01-04T12:00:00Z") << savedDate;
        EXPECT_EQ(next.GetInt("FirstTime", 1), 0) << savedDate;
    }
    game.log.Take("The preferences could not be read");
    game.log.Take("Kept to be saved");
}

} // namespace
