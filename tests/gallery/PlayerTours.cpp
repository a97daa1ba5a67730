/*
 * Covers the screens around the puzzles: statistics, profile, rankings, and the sheets for ads,
 * sharing, updates and consent. The tours first arrange what the outside world will answer,
 * through the stub server or the game's services, and then start the game again so that it meets
 * those answers from the beginning.
 */
#include "framework/PlatformDataSo.h"
#include "gallery/Gallery.h"
#include "platform/desktop/standins/DesktopSheets.h"
#include "support/NakamaStub.h"
#include "support/SticksPlayer.h"

namespace {

void OpenRankings(Gallery& game) {
    game.Tap("rankingsTile");
    game.Wait(5);
}

} // namespace

TOUR(Player) {
    game.StartLevel(PuzzleCategory::Sticks);
    // Spends 1:23 on the level before solving it, to give the statistics a playing time to show.
    game.Wait(83);
    SolveSticks(game);
    game.Restart();
    game.OpenFromMenu("menuStats");
    game.CapturePage(PageName::Stats);
    game.Tap("resetStats");
    game.CapturePopup(Popup::ResetStats);
    game.Tap("closePopup");
    game.Tap("backArrow");

    game.OpenFromMenu("menuProfile");
    game.Tap("avatars/frog");
    game.CapturePage(PageName::Profile);
}

TOUR(Rankings) {
    // Has to exist before the restart, so that the game finds it on starting, and lives until the
    // tour ends.
    NakamaStub server(game.services, game.folder.path());
    game.Restart();
    OpenRankings(game);
    game.Capture("rankings-1");
    game.Tap("backArrow");

    server.AddRival("Zoë Müller$_3$_1", 128, "DE");
    OpenRankings(game);
    game.Capture("rankings-2");
    game.Tap("backArrow");

    const QStringList names{"Maximiliana Wolfeschlegelsteinhausen",
                            "Александра",
                            "<b>Not bold</b>",
                            "Αριάδνη",
                            "数学少女",
                            "Sam"};
    const QStringList countries{"BR", "RU", "the moon", "GR", "JP", "US"};
    // Scores run from 127 down to 8, below the 128 of the first rival, so no two rivals tie. Name
    // and country share an index and stay paired. As 18 is a multiple of 6, each name comes with
    // just three numbers, such as 5, 11 and 17 for the last. The names try long text, other
    // scripts and markup, and one country is no code.
    for (int i = 0; i < 120; ++i) {
        server.AddRival(names[i % 6] + QString("$_%1$_1").arg(i % 18), 127 - i, countries[i % 6]);
    }
    OpenRankings(game);
    game.CapturePage(PageName::Rankings);
    game.Tap("backArrow");
    game.OpenFromMenu("menuSettings");
    game.Tap("deleteRankingData");
    game.CapturePopup(Popup::DeleteRankingData);
    game.Tap("closePopup");
    game.Tap("backArrow");

    // From here on the leaderboard answers with a server error, so opening the rankings has to end
    // in the popup.
    server.faults["/v2/leaderboard"] = {500, "{}"};
    OpenRankings(game);
    game.CapturePopup(Popup::ConnectivityPopup);
}

TOUR(Services) {
    game.Tap("coins");
    game.Tap("adCoinsButton");
    game.Capture("sheet-ad");
    // The reward can be collected only after the ad has run for its full length.
    game.Wait(AdCard::Duration);
    game.Capture("sheet-ad-watched");
    game.Tap("collectAd");
    game.Tap("closePopup");

    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("reportButton");
    game.CapturePopup(Popup::ReportIssue);
    game.Tap("closePopup");
    game.Tap("shareButton");
    game.Capture("sheet-share");

    // Set before the restart, because the offer to update appears as the game starts.
    game.services.web.replies[PlatformDataSo::Release().updateWebsite] = {200, R"({"GooglePlay":"99.0"})"};
    game.Restart();
    game.CapturePopup(Popup::UpdateAvailable);
    game.Tap("closePopup");
    game.Tap("menuButton");
    game.Capture("side-menu-update");

    game.services.consentModule.geography = DebugGeography::ConsentRequired;
    game.Boot();
    game.Wait(3);
    game.Capture("sheet-consent");
}
