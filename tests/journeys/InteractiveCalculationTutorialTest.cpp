/*
 * Follows a newcomer through the tutorial, mostly by tapping where its hand points, and on to the
 * first real puzzle. The tutorial consists of two moves of three taps each, 5 + 7 = 12 and 3 × 12
 * = 36. Each test starts at the first tap, because SetUp forgets the tutorials before it launches
 * the game. Board turns the panel into a string, and what counts as selected is read from colours
 * alone. Where the moment matters, a test presses and waits by hand instead of using
 * TapWhereTheHandPoints, which waits for the next step.
 */
#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"
#include "support/GameTest.h"

namespace {

// A margin kept on either side of a moment, so that a check falls clearly before or after it.
constexpr Seconds Moment = 0.05;
/// From the tap on the sixth hexagon: its flight, and the pause on the result.
constexpr Seconds Flight = 0.35;
constexpr Seconds LastPause = 0.7;

/// A newcomer's first Target puzzle, which begins with the tutorial.
class InteractiveCalculationTutorial : public GameTest {
protected:
    void SetUp() override {
        game.ForgetTutorials();
        game.Launch();
        game.StartLevel(PuzzleCategory::InteractiveCalculation);
        ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
        // Counting starts here, so that the way to the tutorial adds nothing to the vibrations the
        // tests expect.
        game.services.phone.vibrations = 0;
    }

    /// A tap where the hand points, and time for the next step, perhaps on the next panel, to take it over.
    void TapWhereTheHandPoints() {
        game.Press(game.HandTarget());
        game.Release();
        game.Wait(2 * TestGame::ReactionTime);
    }

    /// The numbers on the board, a star before each selected one, and then the selected signs.
    QString Board() const {
        QStringList seen;
        // The order is that of the names and not of the taps: the second panel reads "12 *3 ×"
        // although 3 is tapped before 12.
        for (const char* name : {"tutorialFive", "tutorialSeven", "tutorialTwelve", "tutorialThree"}) {
            for (QQuickItem* hexagon : game.FindAll(name))
                seen.append((IsSelected(hexagon) ? "*" : "") + game.TextOf(hexagon));
        }
        for (const char* name : {"tutorialPlus", "tutorialTimes"}) {
            for (QQuickItem* sign : game.FindAll(name)) {
                if (IsSelected(sign)) seen.append(game.TextOf(sign));
            }
        }
        return seen.join(' ');
    }

    // Gives null if the piece has no such property or if it holds no item. IsSelected relies on
    // that.
    static QQuickItem* Part(const QQuickItem* piece, const char* name) {
        return piece->property(name).value<QQuickItem*>();
    }
    static bool IsSelected(const QQuickItem* piece) {
        // A hexagon names its picture in sourceImage. A sign has no such part, so the colour of
        // its first child is read instead, and a piece without either would fail here.
        QQuickItem* face = Part(piece, "sourceImage");
        return Graphic::ColorOf(face ? face : Scene::ChildrenOf(piece).first()) == ThemeColor::MainColor();
    }
};

TEST_F(InteractiveCalculationTutorial, FollowingTheHandPlaysBothMovesAndLeadsToANewPuzzle) {
    EXPECT_EQ(game.TextOf("tutorialText"),
              "Reach the number at the top: tap 5, then +, then 7 to add them up");
    EXPECT_EQ(game.TextOf("tutorialReach"), "36");
    EXPECT_EQ(Board(), "5 7");

    // The third tap completes 5 + 7, so the board moves on to the 12 and 3 of the second move with
    // nothing selected.
    const QStringList seenAfterEachTap{"*5 7", "*5 7 +", "12 3", "12 *3", "12 *3 ×"};
    for (const QString& seen : seenAfterEachTap) {
        TapWhereTheHandPoints();
        EXPECT_EQ(Board(), seen);
    }
    EXPECT_EQ(game.TextOf("tutorialText"), "Now tap 3, then ×, then 12, and you reach the target: 36");
    EXPECT_EQ(game.services.phone.vibrations, 6);

    game.Press(game.HandTarget());
    game.Release();
    game.Wait(Flight + Moment);
    EXPECT_EQ(Board(), "36");
    // The end is due at 0.35 + 0.7 = 1.05 seconds after the tap. This wait stops at 0.4 + 0.6 =
    // 1.0, just before it, and the next one at 1.1, just after.
    game.Wait(LastPause - 2 * Moment);
    EXPECT_THAT(Reported("Tutorial completed"), IsEmpty());
    game.Wait(2 * Moment);
    EXPECT_EQ(Reported("TutorialPageCompleted"),
              QList<QVariantMap>({{{"TutorialName", "InteractiveCalculationTutorial"}, {"PageIndex", 0}}}));
    EXPECT_EQ(
        Reported("Tutorial completed"),
        QList<QVariantMap>({{{"Tutorial name", "InteractiveCalculationTutorial"}, {"SkipUsed", "False"}}}));

    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_TRUE(game.IsShown("targetNumber"));
    // This entry marks the tutorial as done. It is written only at the end, as the test that
    // leaves early shows.
    EXPECT_EQ(game.services.preferences->GetInt("TutorialInteractiveCalculation", 0), 1);
}

TEST_F(InteractiveCalculationTutorial, AMergeLeavesTheResultUnselectedAndTheSignReset) {
    QQuickItem* five = game.Find("tutorialFive");
    QQuickItem* seven = game.Find("tutorialSeven");
    QQuickItem* plus = game.Find("tutorialPlus");
    for (int tap = 0; tap < 2; ++tap) TapWhereTheHandPoints();
    // The third tap is made by hand, to look at the panel just after the flight, while the merged
    // hexagon is still there.
    game.Press(game.HandTarget());
    game.Release();
    game.Wait(Flight + Moment);

    EXPECT_FALSE(five->isVisible());
    // The 5 flies into the 7 and disappears, and the hexagon of the 7 carries the sum.
    EXPECT_EQ(game.TextOf(seven), "12");
    EXPECT_EQ(Graphic::ColorOf(Part(seven, "sourceImage")), QColor(91, 91, 91));
    EXPECT_EQ(Part(seven, "sourceImage")->property("art"), "tutorials/hexagon-ring");
    EXPECT_EQ(Graphic::ColorOf(Part(seven, "text")), Qt::white);
    EXPECT_FALSE(Part(seven, "shadow")->isVisible());
    // A sign is a frame with its symbol as first child, and both must be back in their unselected
    // colours.
    QQuickItem* frame = Scene::ChildrenOf(plus).first();
    EXPECT_EQ(Graphic::ColorOf(frame), QColor(28, 28, 30));
    EXPECT_EQ(Graphic::ColorOf(Scene::ChildrenOf(frame).first()), Qt::white);
}

TEST_F(InteractiveCalculationTutorial, TapsOnAStepThatIsNotArmedChangeNothing) {
    // Only the 5 is armed at the start, so neither the 7 nor the + may react or vibrate.
    game.Tap("tutorialSeven");
    game.Tap("tutorialPlus");
    EXPECT_EQ(Board(), "5 7");
    EXPECT_EQ(game.services.phone.vibrations, 0);

    game.Tap("tutorialFive");
    // A second tap does not deselect the 5, unlike in the real puzzle, because the hand has
    // already gone on to the +.
    game.Tap("tutorialFive");
    EXPECT_EQ(Board(), "*5 7");
    EXPECT_EQ(game.services.phone.vibrations, 1);
    EXPECT_LT(QLineF(game.HandTarget(), game.CenterOf("tutorialPlus")).length(), 40);
}

TEST_F(InteractiveCalculationTutorial, LeavingDuringTheLastPauseEndsNothing) {
    for (int tap = 0; tap < 5; ++tap) TapWhereTheHandPoints();
    game.Press(game.HandTarget());
    game.Release();
    // The result is showing, but the pause of 0.7 seconds has hardly begun.
    game.Wait(Flight + Moment);
    game.Tap("backArrow");
    game.Wait(TestGame::ReactionTime);

    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_THAT(Reported("Tutorial completed"), IsEmpty());
    EXPECT_FALSE(game.services.preferences->HasKey("TutorialInteractiveCalculation"));

    game.StartLevel(PuzzleCategory::InteractiveCalculation);
    EXPECT_EQ(game.CurrentPage(), PageName::Tutorials);
    // The tutorial starts again from its first tap and does not pick up where it was left.
    EXPECT_EQ(Board(), "5 7");
}

} // namespace
