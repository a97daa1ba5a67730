#include "engine/Scene.h"
#include "platform/desktop/IniPreferences.h"
#include "platform/desktop/leaderboards/NakamaLeaderboards.h"
#include "support/GameTest.h"
#include "support/NakamaStub.h"
#include "support/NumericalPlayer.h"
#include "support/SticksPlayer.h"

namespace {

enum class Backend { Embedded, Nakama };

/// A name and a score.
using Shown = std::pair<QString, QString>;

std::string NameOf(Backend backend) { return backend == Backend::Nakama ? "Nakama" : "Embedded"; }

/// A game whose leaderboards are either its own or a Nakama server's.
class Rankings : public GameTest, public testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Nakama) server.emplace(game.services, game.folder.path());
        game.Launch();
    }

    /// Opens the rankings from Home and waits for every board to be read.
    void OpenRankings() {
        game.Tap("rankingsTile");
        game.Wait(12);
    }

    void Rename(const QString& name, const QString& avatar) {
        game.OpenFromMenu("menuProfile");
        game.Type("nameField", name);
        game.Tap("avatars/" + avatar);
        game.Tap("saveProfile");
        game.Wait(3);
    }

    /// The name and the score that a place on the podium of the open board shows.
    Shown Podium(int rank) const {
        QQuickItem* place = game.Find("place" + QString::number(rank));
        return {TextIn(place, "playerName"), TextIn(place, "score")};
    }

    static QString TextIn(QQuickItem* scope, const QString& name) {
        for (QQuickItem* item : Scene::FindAll<QQuickItem>(scope)) {
            if (item->objectName() == name) return TestGame::TextOf(item);
        }
        return {};
    }

    std::optional<NakamaStub> server;
};

INSTANTIATE_TEST_SUITE_P(Backends, Rankings, testing::Values(Backend::Embedded, Backend::Nakama),
                         [](const auto& backend) { return NameOf(backend.param); });

/// Only a shared server has rivals, and one of them stays ahead of the player.
class SharedRankings : public Rankings {
protected:
    /// Once the player is on the boards, asks for their data to be deleted, and stays in the settings.
    void AskForDeletion() {
        OpenRankings();
        game.Tap("backArrow");
        game.services.apps.hasMailComposer = true;
        game.OpenFromMenu("menuSettings");
        game.Tap("deleteRankingData");
        game.Tap("popupAction");
    }
};

INSTANTIATE_TEST_SUITE_P(Backends, SharedRankings, testing::Values(Backend::Nakama),
                         [](const auto& backend) { return NameOf(backend.param); });

TEST_P(Rankings, ASolvedPuzzleAndANewNameReachAllThreeBoards) {
    if (server) server->AddRival("Zoë$_3$_1", 128, "DE");

    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    Rename("Ada $_ Byron", "frog");
    OpenRankings();

    for (const char* tab : {"dailyTab", "weeklyTab", "globalTab"}) {
        game.Tap(tab);
        EXPECT_EQ(Podium(server ? 2 : 1), Shown("Ada $_ Byron", "3")) << tab;
        EXPECT_EQ(TextIn(game.Find("ownRow"), "position"), server ? "2" : "1") << tab;
        EXPECT_EQ(game.IsShown("rankingAlone"), !server) << tab << ": the player alone is told so";
        if (server) {
            EXPECT_EQ(Podium(1).first, "Zoë");
        }
    }
    EXPECT_FALSE(game.IsShown("rankingRow"));
}

TEST_P(Rankings, TheOwnBoardsNeedNoNetworkWhileAServerNeedsOne) {
    if (server) {
        // Loopback servers are reached even without a network, so this one is far away.
        game.services.leaderboards = std::make_unique<NakamaLeaderboards>(
            game.services.web, NakamaServer{QUrl("https://boards.example"), "key"}, game.folder.path());
        game.Restart();
    }
    game.services.web.isReachable = false;
    game.Tap("rankingsTile");
    game.Wait(1);
    EXPECT_EQ(game.IsOpen(Popup::ConnectivityPopup), server.has_value());
}

TEST_P(SharedRankings, ABoardThatHoldsSomebodyElseButNotYetThePlayerDoesNotCallThePlayerAlone) {
    server->AddRival("Zoë$_3$_1", 128);
    // The player's points have not reached the daily board, as when it was emptied just after they were sent.
    server->Own().scores.remove(LeaderboardNames::Daily);
    server->faults["POST /v2/leaderboard/PelloDailyRanking"] = {200, "{}"};
    OpenRankings();
    EXPECT_EQ(Podium(1), Shown("Zoë", "128"));
    EXPECT_FALSE(game.IsShown("rankingAlone"));
}

TEST_P(SharedRankings, ABoardLongerThanThePodiumListsTheRestFromTheFourthPlace) {
    for (int rank = 1; rank <= 4; ++rank)
        server->AddRival(QString("Rival%1$_2$_1").arg(rank), 500 - rank * 100);
    // A name that the game did not write.
    server->AddRival("Nameless", 50);
    OpenRankings();

    EXPECT_EQ(Podium(3), Shown("Rival3", "200"));
    QStringList rows;
    for (QQuickItem* row : game.FindAll("rankingRow"))
        rows.append(TextIn(row, "position") + " " + TextIn(row, "playerName"));
    const QString own = server->Own().displayName.section("$_", 0, 0);
    EXPECT_THAT(rows, ElementsAre("4 Rival4", "5 Guest", "6 " + own));
}

TEST_P(SharedRankings, ABoardScrolledDownIsBackAtItsTopWhenItsTabIsShownAgain) {
    for (int rank = 1; rank <= 20; ++rank)
        server->AddRival(QString("Rival%1$_2$_1").arg(rank), 2000 - rank * 10);
    OpenRankings();
    const auto topRow = [this] {
        const auto top = [](const QQuickItem* row) { return TestGame::CenterOf(row).y(); };
        return TextIn(std::ranges::max(game.FindAll("rankingRow"), {}, top), "position");
    };
    ASSERT_EQ(topRow(), "4");
    const QPointF row = game.CenterOf(game.FindAll("rankingRow").first());
    game.Drag(row, row + QPointF(0, 700));
    game.Wait(2);
    ASSERT_NE(topRow(), "4");

    game.Tap("weeklyTab");
    game.Tap("dailyTab");
    EXPECT_EQ(topRow(), "4");
}

TEST_P(SharedRankings, NamesReadAsTheirCharactersStandWhateverTheyTellTheTextToDo) {
    // An override that would show the name backwards, and an isolated word of Hebrew between two marks.
    server->AddRival("\u202Eevil.exe$_2$_1", 300);
    server->AddRival("\u200Fa\u2067\u05D3\u05E0\u05D4\u2069b$_2$_1", 200);
    // Enough marks to fill the room that a long name is cut to.
    server->AddRival(QString(64, u'\u200F') + "Mallory$_4$_1", 100);
    OpenRankings();
    EXPECT_EQ(Podium(1).first, "evil.exe");
    EXPECT_EQ(Podium(2).first, "a\u05D3\u05E0\u05D4b");
    EXPECT_EQ(Podium(3).first, "Mallory");
}

TEST_P(SharedRankings, AnExpiredTokenIsRenewedAndTheRequestRepeatedOnce) {
    OpenRankings();
    game.Tap("backArrow");
    server->ExpireToken();
    Rename("Grace", "owl");
    OpenRankings();
    EXPECT_EQ(Podium(1).first, "Grace");
    EXPECT_EQ(server->requests.count("POST /v2/account/authenticate/device"), 2);

    // A server that turns away even a new token is not asked again and again.
    game.Tap("backArrow");
    server->faults["PUT /v2/account"] = {401, R"({"code":16})"};
    Rename("Hopper", "owl");
    server->requests.clear();
    OpenRankings();
    EXPECT_TRUE(game.IsOpen(Popup::ConnectivityPopup));
    EXPECT_EQ(server->requests.count("PUT /v2/account"), 2);
}

TEST_P(SharedRankings, AFailedReadOffersTheRetryWhichRefreshesEveryBoard) {
    server->AddRival("Zoë$_3$_1", 128);
    server->faults["/v2/leaderboard/PelloWeeklyRanking?limit"] = {500, R"({"code":13})"};
    OpenRankings();
    ASSERT_TRUE(game.IsOpen(Popup::ConnectivityPopup));

    server->faults.clear();
    game.Tap("popupAction");
    game.Wait(12);
    EXPECT_FALSE(game.IsOpen(Popup::ConnectivityPopup));
    for (const char* tab : {"dailyTab", "weeklyTab", "globalTab"}) {
        game.Tap(tab);
        EXPECT_EQ(Podium(1).first, "Zoë") << tab;
        EXPECT_EQ(TextIn(game.Find("ownRow"), "position"), "2") << tab;
    }
}

TEST_P(SharedRankings, AMalformedReplyIsAFailedRequestAndNothingWorse) {
    const QList<QByteArray> replies{"<html>Bad gateway</html>", R"({"records":"none"})",
                                    R"({"records":[{"owner_id":"x","rank":"first"}]})",
                                    R"({"records":[{"owner_id":"x","rank":"0"}]})", R"([1,2,3])"};
    for (const QByteArray& reply : replies) {
        server->faults["/v2/leaderboard/PelloDailyRanking?limit"] = {200, reply};
        OpenRankings();
        EXPECT_TRUE(game.IsOpen(Popup::ConnectivityPopup)) << reply.toStdString();
        game.Tap("closePopup");
        game.Tap("backArrow");
    }
}

TEST_P(SharedRankings, AnotherPlayerIdAtLoginGetsTheNameAndScoresAgain) {
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    Rename("Ada", "frog");
    OpenRankings();

    // As if the server's database had been replaced: the same device now logs in as somebody new.
    server->ForgetEveryone();
    game.Restart();
    OpenRankings();
    EXPECT_EQ(Podium(1), Shown("Ada", "3"));
    EXPECT_EQ(server->Own().displayName, "Ada$_4$_1");
}

TEST_P(SharedRankings, EachRunSendsTheDailyAndWeeklyPointsAndTheTotalWhenItChanged) {
    const auto sentBoards = [this] {
        QStringList boards = server->requests.filter("POST /v2/leaderboard/");
        server->requests.clear();
        return boards.replaceInStrings("POST /v2/leaderboard/", "");
    };
    const QStringList all{"PelloDailyRanking", "PelloWeeklyRanking", "PelloGlobalRanking"};
    // Home sends on its first showing, the total too although it is still 0.
    game.Wait(5);
    EXPECT_EQ(sentBoards(), all);
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    EXPECT_EQ(sentBoards(), all);

    game.Restart();
    EXPECT_THAT(sentBoards(), ElementsAre("PelloDailyRanking", "PelloWeeklyRanking"));

    // A new day has emptied the daily board, whose zero is sent although nothing else has changed.
    game.clock.SetDate(QDateTime(QDate(2025, 3, 6), QTime(0, 5), Qt::UTC));
    OpenRankings();
    EXPECT_THAT(sentBoards(), ElementsAre("PelloDailyRanking"));
    EXPECT_EQ(Podium(1), Shown(server->Own().displayName.section("$_", 0, 0), "0"));
    game.Tap("globalTab");
    EXPECT_EQ(Podium(1).second, "3");
}

TEST_P(SharedRankings, AfterADeletionRequestNothingIsSentUntilTheRankingsAreOpened) {
    AskForDeletion();
    ASSERT_EQ(game.services.apps.mails.size(), 1);
    const Mail& request = game.services.apps.mails[0];
    EXPECT_EQ(request.to, "privacy@quenmoor.example");
    EXPECT_EQ(request.subject, "Pelloquin - Delete request");
    const QString name = server->Own().displayName.section("$_", 0, 0);
    EXPECT_TRUE(request.body.contains(
        QString("username: %1.The unique ID linked to this username is: %2.\n").arg(name, server->Own().id)))
        << request.body.toStdString();
    game.Tap("backArrow");

    server->requests.clear();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    game.Restart();
    game.Wait(5);
    EXPECT_THAT(server->requests, IsEmpty());

    OpenRankings();
    EXPECT_EQ(Podium(1).second, "3");
}

TEST_P(SharedRankings, ADeletionRequestHoldsWhileTheRecordOfWhatWasSentCannotBeRead) {
    AskForDeletion();
    game.Tap("backArrow");

    server->requests.clear();
    game.services.store.failingReads = {SavingData::Ranking::FileName,
                                        SavingData::UserProfile::UserDataFilename};
    game.Restart();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    game.Wait(5);
    EXPECT_THAT(server->requests, IsEmpty());
    game.log.Take("Fail to load");
}

TEST_P(SharedRankings, ANameOrPointsThatCannotBeReadAreNotSentInPlaceOfThePlayers) {
    game.RestartWithoutRewardPopups();
    Rename("Ada", "frog");
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.CollectWinCoins();
    game.Tap("homeButton");
    game.Wait(5);
    const QString shown = server->Own().displayName;
    const int total = server->Own().scores.value("PelloGlobalRanking");
    ASSERT_EQ(total, 3);

    for (const QString& unreadable :
         {SavingData::UserProfile::UserDataFilename, QString(IniPreferences::FileName)}) {
        game.services.store.failingReads = {unreadable};
        game.Restart();
        game.StartLevel(PuzzleCategory::Calculation);
        SolveNumerical(game);
        game.CollectWinCoins();
        game.Tap("homeButton");
        game.Wait(5);
        EXPECT_EQ(server->Own().displayName, shown) << unreadable.toStdString();
        // The first of these solves is sent with the points it brings; the second's are not known.
        EXPECT_EQ(server->Own().scores.value("PelloGlobalRanking"), total + 3) << unreadable.toStdString();
        game.services.store.failingReads.clear();
    }
    game.log.Take("Fail to load");
    game.log.Take("could not be read");
}

} // namespace
