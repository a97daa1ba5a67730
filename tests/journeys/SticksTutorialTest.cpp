/*
 * Plays the Sticks tutorial by touch and checks what it shows, sounds, saves and reports. The
 * helpers read it all from the scene: the hand's way is sampled over time, and the equation is
 * rebuilt from the match slots, with the loose stick counted where it covers one. SticksTutorial
 * begins each test on the tutorial page with empty sound and vibration records, while
 * TutorialReplay comes there through the play page's button. Since the stick rides above the
 * finger, drags end at the target minus Lift, and a wait of Glide lets a released stick come to
 * rest.
 */
#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"
#include "gameplay/sticks/SticksEntry.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"
#include "tutorials/TutorialOrchestrator.h"

namespace {

/// How far above the finger the tutorial holds its stick, in screen pixels.
const QPointF Lift(0, 200);
// How long a released stick is given to slide home or onto its place. Half of it finds the stick
// still under way.
constexpr Seconds Glide = 0.3;

QQuickItem* TutorialStick(const TestGame& game) { return game.Find("tutorialStick"); }

/// The two ends of the hand's way in one round of the hint: from the stick, and to where it goes.
std::pair<QPointF, QPointF> HintWay(TestGame& game) {
    QList<QPointF> seen;
    // About forty samples over two seconds. The hand has to visit both of its ends in that time,
    // or the way comes out too short.
    for (Seconds t = 0; t < 2; t += 0.05) {
        seen.append(game.HandTarget());
        game.Wait(0.05);
    }
    std::pair<QPointF, QPointF> way;
    // The ends are the two samples farthest apart, so pauses and points in between drop out: of 0,
    // 50 and 300 along a line, 0 and 300 remain. A hand that never moved leaves both ends at the
    // origin.
    for (QPointF a : seen) {
        for (QPointF b : seen) {
            if (QLineF(a, b).length() > QLineF(way.first, way.second).length()) way = {a, b};
        }
    }
    // The search finds the ends in either order. The one that lies on the stick is made the start.
    if (!Scene::WorldRect(TutorialStick(game)).contains(way.first)) std::swap(way.first, way.second);
    return way;
}

/// Picks the stick up where the hand starts, and holds it where the hand goes.
void CarryTheStickAsTheHandShows(TestGame& game) {
    // The way has to be read before the press, because the hand disappears once the stick is held.
    const auto [from, to] = HintWay(game);
    game.Press(from);
    // The finger stops 200 below the goal so that the stick itself lies on it. It stays down, and
    // the caller releases it.
    game.GlideTo(to - Lift);
}

/// The equation that the matches on the tutorial's board spell, the one that the player moves included.
QString ShownEquation(const TestGame& game) {
    // The loose stick belongs to no slot, so its own rectangle has to be compared with them.
    const QRectF stick = Scene::WorldRect(TutorialStick(game));
    QString equation;
    for (SticksEntry* entry :
         Scene::FindAll<SticksEntry>(Scene::FindAbove<TutorialOrchestrator>(TutorialStick(game)))) {
        // Its matches alone would read as a plus.
        if (entry->CharValue() == '=') {
            equation += '=';
            continue;
        }
        SticksUtil::Positions positions;
        for (const StickSlot* slot : Scene::FindAll<StickSlot>(entry)) {
            // A slot counts as covered when the centres are less than a pixel apart and both lie
            // the same way. A stick in mid-glide therefore counts nowhere. At rest it completes
            // the plus of 5+7=2; on its place it turns the 5 into a 9 and leaves a minus behind,
            // which reads 9-7=2.
            const bool covered = QLineF(Scene::WorldRect(slot).center(), stick.center()).length() < 1 &&
                                 slot->IsSlotHorizontal() == (stick.width() > stick.height());
            positions.append(slot->IsOccupied() || covered ? 1 : 0);
        }
        equation += SticksUtil::GetCharBySticksPositions(positions);
    }
    return equation;
}

/// A newcomer's first Sticks level, which begins with the tutorial.
class SticksTutorial : public GameTest {
protected:
    void SetUp() override {
        // This comes before the launch, so that the first level leads into the tutorial instead of
        // the play page.
        game.ForgetTutorials();
        game.Launch();
        game.StartLevel(PuzzleCategory::Sticks);
        ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
        // Cleared only now, so that sounds and vibrations on the way to the tutorial don't count
        // in the tests.
        game.services.speaker.played.clear();
        game.services.phone.vibrations = 0;
    }

    QQuickItem* Stick() const { return TutorialStick(game); }
    QPointF StickCenter() const { return game.CenterOf(Stick()); }

    QColor HeadColor() const { return Graphic::ColorOf(Stick()->property("stickHead").value<QQuickItem*>()); }
    QColor PlaceColor() const {
        return Graphic::ColorOf(game.Find("tutorialPlace")->property("mainImage").value<QQuickItem*>());
    }
};

TEST_F(SticksTutorial, FollowingTheHandMendsTheEquationAndLeadsToANewPuzzle) {
    EXPECT_EQ(
        game.TextOf("tutorialText"),
        "Move one match to make the equation true. It rides above your finger: let go when the match lies on "
        "its new place.");
    EXPECT_EQ(ShownEquation(game), "5+7=2");

    // Here the hint is itself under test: it has to start at the stick's centre and end at the
    // place's, within a pixel.
    const auto [from, to] = HintWay(game);
    EXPECT_LT(QLineF(from, StickCenter()).length(), 1);
    EXPECT_LT(QLineF(to, game.CenterOf("tutorialPlace")).length(), 1);

    game.Press(from);
    EXPECT_EQ(game.services.phone.vibrations, 1);
    EXPECT_THAT(game.services.speaker.played, ElementsAre("key"));
    EXPECT_FALSE(game.IsShown("tutorialHand"));
    EXPECT_EQ(HeadColor(), ThemeColor::MainColor());
    game.GlideTo(to - Lift);
    EXPECT_EQ(PlaceColor(), ThemeColor::MainColor());
    game.Release();
    // Just past the glide, while the tutorial's board is still there to be read. The page changes
    // only in the longer wait below.
    game.Wait(Glide + 0.02);
    EXPECT_EQ(ShownEquation(game), "9-7=2");
    EXPECT_EQ(PlaceColor(), ThemeColor::MainColor());
    EXPECT_THAT(game.services.speaker.played, ElementsAre("key", "win"));

    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_FALSE(SticksEquation(game).isEmpty());
    EXPECT_EQ(game.services.preferences->GetInt("TutorialSticks", 0), 1);
    EXPECT_THAT(Reported("Tutorial completed"),
                ElementsAre(QVariantMap{{"Tutorial name", "SticksTutorial"}, {"SkipUsed", "False"}}));
    EXPECT_THAT(Reported("TutorialPageCompleted"), IsEmpty());

    // The finished tutorial is remembered, so the same category now opens its level directly.
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::Sticks);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

// A press without a move, and a drop beside the place: the stick goes home and the hand beckons again.
TEST_F(SticksTutorial, AStickLetGoAnywhereButOnThePlaceGoesHome) {
    const QColor restingHead = HeadColor();
    const QColor restingPlace = PlaceColor();
    const QPointF home = StickCenter();

    // The finger's three goals are no move at all, 600 below the stick, and 400 to the right of
    // the place.
    for (const QPointF letGo :
         {home, home + QPointF(0, -600), game.CenterOf("tutorialPlace") + QPointF(400, 0)}) {
        game.Press(home);
        game.GlideTo(letGo);
        EXPECT_EQ(PlaceColor(), restingPlace);
        game.Release();

        // The stick is on its way home and cannot be taken meanwhile.
        game.Wait(Glide / 2);
        // If this grab took hold, the drag would solve the tutorial, and the checks on position
        // and equation below would fail.
        game.Press(StickCenter());
        game.GlideTo(game.CenterOf("tutorialPlace") - Lift);
        game.Release();
        game.Wait(Glide);

        EXPECT_LT(QLineF(StickCenter(), home).length(), 1);
        EXPECT_EQ(HeadColor(), restingHead);
        EXPECT_TRUE(game.IsShown("tutorialHand"));
        EXPECT_EQ(ShownEquation(game), "5+7=2");
    }
    // One for each of the three presses at home. The three grabs at the gliding stick added none.
    EXPECT_EQ(game.services.phone.vibrations, 3);
    // As long as a solved tutorial needs to leave its page, so a late change of page would show
    // here.
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_THAT(Reported("Tutorial completed"), IsEmpty());

    // Still the way to go on.
    game.Press(home);
    game.GlideTo(game.CenterOf("tutorialPlace") - Lift);
    game.Release();
    game.Wait(Glide + TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

TEST_F(SticksTutorial, TheHoveredPlaceLightsUpOnlyWhileTheStickCoversIt) {
    const QColor restingPlace = PlaceColor();
    game.Press(StickCenter());
    game.GlideTo(game.CenterOf("tutorialPlace") - Lift);
    EXPECT_EQ(PlaceColor(), ThemeColor::MainColor());
    // Moving 500 sideways uncovers the place, which goes dark, but the stick is still held and its
    // head stays lit.
    game.GlideTo(game.CenterOf("tutorialPlace") - Lift + QPointF(500, 0));
    EXPECT_EQ(PlaceColor(), restingPlace);
    EXPECT_EQ(HeadColor(), ThemeColor::MainColor());
    game.Release();
}

using TutorialReplay = Journey;

TEST_F(TutorialReplay, ThePlayPageOffersTheSticksTutorialAgainAndLeadsBackToPlay) {
    // Unlike in SticksTutorial, nothing is forgotten first, so the level opens on the play page,
    // where the button is.
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("tutorialButton");
    ASSERT_TRUE(game.IsOpen(Popup::RemakeTutorial));
    game.Tap("replayTutorial");
    EXPECT_FALSE(game.IsOpen(Popup::RemakeTutorial));
    EXPECT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_EQ(ShownEquation(game), "5+7=2");

    CarryTheStickAsTheHandShows(game);
    game.Release();
    game.Wait(Glide + TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_FALSE(SticksEquation(game).isEmpty());
    EXPECT_EQ(game.services.preferences->GetInt("TutorialSticks", 0), 1);
    // A replay is reported just as a first run is.
    EXPECT_THAT(Reported("Tutorial completed"),
                ElementsAre(QVariantMap{{"Tutorial name", "SticksTutorial"}, {"SkipUsed", "False"}}));
}

// A category that no tutorial teaches still has its how-to carousel behind the same button.
TEST_F(TutorialReplay, ACategoryWithoutATutorialShowsOnlyItsHowTo) {
    game.StartLevel(PuzzleCategory::Calculation);
    game.Tap("tutorialButton");
    ASSERT_TRUE(game.IsOpen(Popup::RemakeTutorial));
    EXPECT_TRUE(game.IsShown("howToContinue"));
    EXPECT_FALSE(game.IsShown("replayTutorial"));
}

} // namespace
