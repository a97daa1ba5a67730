/*
 * Checks what leaves the game: shares, social pages, store pages and mails, each with the event it
 * reports and the coins it pays. The fake apps service records the addresses and mails instead of
 * opening them, and its hasOpener and hasMailComposer flags set what the phone can do. The coin
 * checks build on a balance of 250 and on a reward of 50 that is paid once.
 */
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

using Links = Journey;

TEST_F(Links, TheFirstShareOfAPuzzlePaysOnceAndOtherPlacesNever) {
    game.Tap("menuButton");
    game.Tap("menuShare");
    EXPECT_FALSE(game.IsShown("copyPicture"));
    game.Tap("closePopup");
    // A share from the menu offers no picture and leaves the balance of 250 as it is.
    EXPECT_EQ(game.TextOf("coins"), "250");

    game.StartLevel(PuzzleCategory::Sticks);
    for (int share = 0; share < 2; ++share) {
        game.Tap("shareButton");
        EXPECT_TRUE(game.IsShown("copyPicture"));
        game.Tap("closePopup");
        // The first round pays 250 + 50 = 300, and the second must stay at 300.
        EXPECT_EQ(game.TextOf("coins"), "300");
    }
    // Shares are reported whether they pay or not: one from the menu and two from the puzzle.
    EXPECT_EQ(Reported("Share").size(), 3);
}

TEST_F(Links, TheWinPageSharesTheLinksAloneAndLeavesTheRewardToThePuzzlePage) {
    game.RestartWithoutRewardPopups();
    game.StartLevel(PuzzleCategory::Sticks);
    SolveSticks(game);
    game.Tap("winShare");
    EXPECT_FALSE(game.IsShown("copyPicture"));
    game.Tap("closePopup");
    EXPECT_THAT(Reported("Share"), ElementsAre(QVariantMap{{"SharePlace", "WinPage"}}));
    game.CollectWinCoins();
    // These are 250 and the 10 for the win. A share reward would have made it 310 already.
    EXPECT_EQ(game.TextOf("coins"), "260");

    game.Tap("newGameButton");
    game.Tap("shareButton");
    game.Tap("closePopup");
    // The share on the puzzle page does pay: 260 + 50 = 310.
    EXPECT_EQ(game.TextOf("coins"), "310");
}

TEST_F(Links, ASocialPageOpensAtEveryTapButPaysOnlyTheFirst) {
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("menuButton");
        game.Tap("menuFacebook");
        // The restart between the visits shows that the paid reward is remembered beyond the
        // running game.
        game.Restart();
    }
    EXPECT_EQ(game.TextOf("coins"), "300");
    EXPECT_EQ(game.services.apps.opened.size(), 2);
    EXPECT_THAT(Reported("SocialMedia"), ElementsAre(QVariantMap{{"SocialPlatform", "Facebook"}},
                                                     QVariantMap{{"SocialPlatform", "Facebook"}}));
}

TEST_F(Links, ALinkThatNothingOpensSaysSoOnScreen) {
    game.services.apps.hasOpener = false;
    game.Tap("menuButton");
    for (const char* link : {"menuTerms", "menuContact"}) {
        game.Tap(link);
        EXPECT_EQ(game.TextOf("toastTitle"), "The link could not be opened") << link;
        // Both links raise the same title, so the first toast must be gone before the second link
        // is tried.
        game.Wait(5);
    }
    // The fake service records a link even when nothing can open it, so both attempts count.
    EXPECT_EQ(game.services.apps.opened.size(), 2);
}

TEST_F(Links, TheOtherGameOpensInThisBuildsStoreAndSaysWhereItWasFound) {
    game.Tap("menuButton");
    game.Tap("menuMoreGames");
    game.Tap("tryGridlore");
    EXPECT_THAT(game.services.apps.opened, ElementsAre("market://details?id=example.quenmoor.gridlore"));
    EXPECT_THAT(
        Reported("SecondaryGame"),
        ElementsAre(QVariantMap{{"Game", "Gridlore"}, {"Platform", "GooglePlay"}, {"OpeningPlace", "Home"}}));
}

TEST_F(Links, TheOtherGamesCardOpensItsStorePageAndSelectsNothingToPlay) {
    // This gives one HomeSelection event to start from. The count must still be one after the card
    // of the other game is tapped.
    game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Hard);
    EXPECT_THAT(Reported("HomeSelection"),
                ElementsAre(QVariantMap{{"HomeSelectionData", "NumbersSum_Endless_Hard"}}));
    game.Tap("backArrow");

    while (game.TextOf("playButton") == "Play") game.Tap("nextCard");
    // The loop has stopped at the first card whose button does not read "Play", which is the one
    // for the other game.
    game.Tap("playButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    ASSERT_EQ(game.services.apps.opened.size(), 1);
    EXPECT_EQ(Reported("HomeSelection").size(), 1);
    EXPECT_EQ(Reported("SecondaryGame").size(), 1);
}

TEST_F(Links, AnIssueReportFromAPuzzleCarriesTheScreenAndThePuzzle) {
    game.services.apps.hasMailComposer = true;
    // The first report is sent from a puzzle and the second from the menu at Home. Only the first
    // may carry a screenshot and the lines about the puzzle.
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("reportButton");
    game.Tap("popupAction");
    EXPECT_EQ(game.TextOf("toastTitle"), "Thanks for your report");
    game.Tap("backArrow");
    game.Wait(5);
    game.Tap("menuButton");
    game.Tap("menuReport");
    game.Tap("popupAction");

    const QList<Mail>& mails = game.services.apps.mails;
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].subject, "Pelloquin - Issue");
    EXPECT_EQ(mails[0].attachments.keys(), QStringList{"Screenshot.png"});
    EXPECT_TRUE(mails[0].body.contains("Puzzle Index: 0\nPuzzle Category: Sticks\nGamePlay Type: Level\n"));
    EXPECT_TRUE(mails[0].body.contains("Player Username: Guest"));
    EXPECT_TRUE(mails[1].attachments.isEmpty());
    EXPECT_FALSE(mails[1].body.contains("Puzzle Index"));
    EXPECT_EQ(Reported("Bug").size(), 2);
}

TEST_F(Links, WithoutAMailAccountAMailIsALinkWithItsSpacesEscaped) {
    game.Tap("menuButton");
    game.Tap("menuContact");
    ASSERT_EQ(game.services.apps.opened.size(), 1);
    const QString link = game.services.apps.opened[0];
    EXPECT_TRUE(link.startsWith("mailto:")) << link.toStdString();
    EXPECT_TRUE(link.contains("?subject=Pelloquin%20-%20Contact&body=")) << link.toStdString();
    // Mail links do not read a plus as a space, so an encoder made for web forms would leave plus
    // signs in the subject.
    EXPECT_FALSE(link.contains('+')) << link.toStdString();
}

} // namespace
