/*
 * Moves between pages by calls, taps and edge swipes, and checks that the app comes to rest on one
 * page with its input free. A slide or fade locks out further requests, so the tests either wait
 * for its end or act in the middle of it on purpose. The side menu and the full-screen overlays
 * follow the same idea with their own drags and fades. Several drags come in pairs just below and
 * just above a limit.
 */
#include "framework/utility/ListExtensions.h"
#include "shell/navigation/FullScreenManager.h"
#include "shell/navigation/NavigationManager.h"
#include "support/GameTest.h"

namespace {

using enum PageName;

class Navigation : public Journey {
protected:
    static NavigationManager& Manager() { return NavigationManager::Instance(); }

    void Visit(std::initializer_list<PageName> pages) {
        for (PageName page : pages) {
            Manager().MoveTo(page);
            // The wait lets the slide finish, since a request made during a slide is dropped.
            game.Wait(0.4);
        }
    }

    /// The pages that are active, from back to front.
    static QList<PageName> ActivePages() {
        QList<PageName> names;
        for (const PageData* page : Scene::FindAll<PageData>()) {
            if (page->IsActive()) names.append(page->Name());
        }
        return names;
    }

    // At rest means that a single page is active, that it sits at x 0 and that nothing is
    // animating. A page left half-way or still active behind fails here.
    void ExpectAtRestOn(PageName name) {
        EXPECT_EQ(game.CurrentPage(), name);
        EXPECT_THAT(ActivePages(), ElementsAre(name));
        EXPECT_EQ(Scene::FindAbove<PageData>(game.Find("pageTitle"))->AnchoredX(), 0);
        EXPECT_FALSE(Manager().IsAnimating());
    }

    bool IsMenuOpen() { return game.IsShown("menuSettings"); }
};

TEST_F(Navigation, BackRetracesTheHistoryAndARevisitCutsItShort) {
    Visit({Settings, Colors, Instructions});
    game.Tap("backArrow");
    ExpectAtRestOn(Colors);

    Visit({Instructions});
    // Settings is already in the history, so the move cuts it back to Home and Settings. The next
    // step back therefore leads to Home and not to Instructions.
    Manager().MoveTo(Settings);
    EXPECT_THAT(ActivePages(), ElementsAre(Settings, Instructions)) << "a backward move uncovers the page";
    game.Wait(1);
    game.Tap("backArrow");
    ExpectAtRestOn(Home);

    Manager().MoveBack();
    game.Wait(1);
    ExpectAtRestOn(Home);
}

TEST_F(Navigation, RequestsDuringASlideAreDropped) {
    Manager().MoveTo(Settings);
    // Just short of the 0.4 seconds that Visit allows for a slide, so the requests below arrive
    // near its end.
    game.Wait(0.37);
    Manager().MoveTo(Colors);
    game.QuickTap("backArrow");
    game.QuickTap("divisionSignButton");
    game.Wait(1);
    ExpectAtRestOn(Settings);
    EXPECT_FALSE(game.IsOpen(Popup::DivisionSign));
}

TEST_F(Navigation, TurningBackWhileAMenuMoveStillSlidesLeavesHomeShowing) {
    game.Tap("menuButton");
    game.QuickTap("menuSettings");
    game.Wait(0.4);
    Manager().MoveBack();
    game.Wait(2);
    ExpectAtRestOn(Home);
}

TEST_F(Navigation, AnEdgeSwipeGoesBackOnlyFromTheEdgeAndFarEnough) {
    game.OpenFromMenu("menuSettings");
    // This drag is 800 long but starts too far from the edge. The next starts at the edge and
    // covers only 150, and the one after that turns the page with 170.
    game.Drag({100, 500}, {900, 500});
    ExpectAtRestOn(Settings);
    game.Drag({40, 500}, {190, 500});
    ExpectAtRestOn(Settings);

    game.Press({40, 500});
    game.GlideTo({210, 500});
    // The page behind is already uncovered while the finger is down.
    EXPECT_THAT(ActivePages(), ElementsAre(Home, Settings));
    game.Release();
    game.Wait(0.4);
    ExpectAtRestOn(Home);
}

TEST_F(Navigation, ASwipeOnAPageWithNothingBehindItLeavesTheInputFree) {
    // Home takes no swipe, for its menu opens from that edge. Were it to, nothing would lie behind it.
    auto* home = ListExtensions::FirstWith(Scene::FindAll<PageData>(), &PageData::Name, Home);
    home->setProperty("swipeAllowed", true);
    // With the menu's detector off, the drag reaches the page and does not open the menu.
    Scene::FindAll<SideNavigation>().first()->SetOpenDetector(false);
    game.Drag({40, 500}, {900, 500});
    EXPECT_FALSE(Manager().IsAnimating());
    ExpectAtRestOn(Home);

    // A swipe that never ended would still hold the input, and this tap would do nothing.
    game.Tap("menuButton");
    EXPECT_TRUE(IsMenuOpen());
}

TEST_F(Navigation, TheSideMenuFollowsDragsAndClosesAtATapOnItsShade) {
    // A drag of 150 is too short to open the menu, while 560 is enough.
    game.Drag({40, 1500}, {190, 1500});
    EXPECT_FALSE(IsMenuOpen());
    game.Drag({40, 1500}, {600, 1500});
    EXPECT_TRUE(IsMenuOpen());

    const QPointF entry = game.CenterOf("menuSettings");
    // Closing has its limit between 190 and 210, measured from where the finger went down.
    game.Drag(entry, entry - QPointF(190, 0));
    EXPECT_TRUE(IsMenuOpen());
    game.Drag(entry, entry - QPointF(210, 0));
    EXPECT_FALSE(IsMenuOpen());

    game.Tap("menuButton");
    // Start and end are the same point, so this is a tap on the shade beside the menu.
    game.Drag({1350, 1500}, {1350, 1500});
    EXPECT_FALSE(IsMenuOpen());
    ExpectAtRestOn(Home);
}

TEST_F(Navigation, ADragThatIsCutOffSpringsBackAndFreesTheInput) {
    game.Touch({{0, {40, 1500}}});
    game.Touch({{0, {700, 1500}}});
    game.CancelTouches();
    game.Wait(1);
    EXPECT_FALSE(IsMenuOpen());
    ExpectAtRestOn(Home);

    game.OpenFromMenu("menuSettings");
    game.Press({40, 500});
    game.GlideTo({900, 500});
    // The pause ends the swipe, so the release that follows must not turn the page, although 860
    // is far beyond the distance needed.
    game.SetPaused(true);
    game.SetPaused(false);
    game.Release();
    game.Wait(1);
    ExpectAtRestOn(Settings);
}

TEST_F(Navigation, AnOverlayPageIgnoresRequestsWhileItFadesUnlessTheyBypassIt) {
    game.Tap("menuButton");
    game.QuickTap("menuMoreGames");
    game.Wait(0.1);
    // The overlay is still fading in, so this tap is ignored and the same tap works once the fade
    // is over.
    game.Tap("closeOverlay");
    EXPECT_TRUE(game.IsShown("gridlorePage"));
    game.Tap("closeOverlay");
    EXPECT_FALSE(game.IsShown("gridlorePage"));

    QStringList callbacks;
    FullScreenManager::Instance().ShowFullScreen(FullPage::Gridlore, false, [&] { callbacks << "shown"; });
    game.Wait(0.1);
    // With true the request is carried out during the fade. The cut-off opening never calls back,
    // so "closed" is the only entry.
    FullScreenManager::Instance().CloseFullScreen(FullPage::Gridlore, true, [&] { callbacks << "closed"; });
    game.Wait(1);
    EXPECT_THAT(callbacks, ElementsAre("closed"));
    EXPECT_FALSE(FullScreenManager::Instance().IsAnyPageAnimating());
}

} // namespace
