/*
 * Plays the CrossMath tutorial through a driven game and checks what a player would see, hear and
 * have saved. Positions are read from the scene at run time: the helpers find the hand's
 * fingertip, the gaps and the tiles by name, then press, glide and wait as a finger would. The
 * first panel runs in a fixed order, from the first gap to the tapped tile to the dragged tile,
 * and the second only has a button to confirm. Completing the tutorial or skipping it stores 1
 * under one preference key, which decides whether the next play opens the tutorial or goes
 * straight to the puzzle.
 */
#include <QLineF>

#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"
#include "framework/utility/PreferencesExtensions.h"
#include "gameplay/crossmath/CrossMathPuzzleSo.h"
#include "pages/daily/DailyPuzzlePage.h"
#include "shell/navigation/NavigationManager.h"
#include "support/GameTest.h"
#include "tutorials/TutorialOrchestrator.h"

namespace {

constexpr auto CrossMath = PuzzleCategory::CrossMath;
// Preference that reads 0 while the tutorial is still to be done and 1 once it was finished or
// skipped. The same text is the tutorial's name in the reported events.
const QString Key = "TutorialCrossMath";
/// How far above the finger a dragged tile rides, in screen pixels, as in the game.
const QPointF Lift(0, 200);
const QString FirstLine =
    "Fill the gaps so that every row and column is a true equation. Tap the gap to choose it.";
const QString DragLine =
    "You can also drag a tile. It rides above your finger: let go when the tile covers the gap.";

/// A newcomer's first CrossMath game, who does nothing but what the hand shows.
class CrossMathTutorial : public GameTest {
protected:
    void SetUp() override {
        game.ForgetTutorials();
        game.Launch();
    }

    // Asking for a level has to land on the tutorial instead of the puzzle, which holds only while
    // the preference is not 1. It returns void because the ASSERT macros need that.
    void Begin() {
        game.StartLevel(CrossMath);
        ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
    }

    /// Follows the hand through one of its strokes, and expects its fingertip to come down on the target.
    void ExpectHandPressesOn(const QString& target) {
        // Starts at the largest double so that the first frame always replaces it.
        double closest = std::numeric_limits<double>::max();
        // The hand moves, so its distance is sampled on each frame and only the nearest approach
        // counts. 75 frames of 1/60 s make 1.25 s, which has to cover a stroke's press.
        for (int frame = 0; frame < 75; ++frame) {
            closest = std::min(closest, QLineF(game.HandTarget(), game.CenterOf(target)).length());
            game.Wait(1.0 / 60);
        }
        EXPECT_LT(closest, 2) << "the hand misses " << target.toStdString();
    }

    // AtHand throws when the fingertip is over none of the tutorial's items, so a hand that points
    // nowhere fails here, before a blind press. The final wait gives the game time to answer the
    // tap.
    void TapWhereTheHandPoints() {
        ASSERT_NO_THROW(AtHand());
        game.Press(game.HandTarget());
        game.Release();
        game.Wait(TestGame::ReactionTime);
    }
    /// The named item that lies under the hand's fingertip.
    QString AtHand() const {
        // The first match in this order wins. Once the tapped tile rests in the first gap, a
        // fingertip there would be reported as the gap.
        for (const char* name : {"tutorialFirstGap", "tutorialTapTile", "tutorialDragTile"}) {
            if (Scene::WorldRect(game.Find(name)).contains(game.HandTarget())) return QString(name);
        }
        throw std::runtime_error("The hand points at nothing to do");
    }

    /// Picks the tile up where the hand begins its demonstration and lets go once the tile, which rides above
    /// the finger, stands where the demonstration takes it.
    void DragAsTheHandShows() {
        const QPointF from = game.CenterOf("tutorialDragTile");
        // Waiting for the start of the stroke first makes the second wait see the end of that same
        // stroke, and not the tail of one already under way.
        game.WaitUntil([&] { return QLineF(game.HandTarget(), from).length() < 1; });
        const QPointF to = game.CenterOf("tutorialSecondGap");
        game.WaitUntil([&] { return QLineF(game.HandTarget(), to).length() < 1; });
        game.Press(from);
        // The finger stops one lift short so that the tile, not the fingertip, covers the gap.
        // With y growing upwards and the gap at y 1000, the finger ends at 800 and the tile rides
        // at 1000.
        game.GlideTo(to - Lift);
        game.Release();
    }

    // Two taps fill the first gap, then the drag fills the second. It returns at the release,
    // while the dropped tile may still be moving, so callers wait before they look at the result.
    void PlayTheFirstPanel() {
        TapWhereTheHandPoints();
        TapWhereTheHandPoints();
        game.Wait(0.3);
        DragAsTheHandShows();
    }

    /// What stands on the mock grid, row by row: an empty text for a gap or an empty place.
    QList<QStringList> Grid() const {
        QList<QQuickItem*> squares = game.FindAll("tutorialSquare");
        const QList<QQuickItem*> gaps{game.Find("tutorialFirstGap"), game.Find("tutorialSecondGap")};
        // The gaps join the squares before any tile does. A tile resting in a gap is then written
        // later to the same place and its number replaces the gap's empty text.
        squares << gaps;
        // Tiles that came to rest in a gap.
        for (const char* tile : {"tutorialTapTile", "tutorialDragTile"}) {
            if (std::ranges::any_of(
                    gaps, [&](QQuickItem* gap) { return TestGame::CenterOf(gap) == game.CenterOf(tile); }))
                squares << game.Find(tile);
        }
        double left = std::numeric_limits<double>::max();
        double top = std::numeric_limits<double>::lowest();
        // The pitch becomes the smallest horizontal distance between two centers. Distances up to
        // 1 are left out, because they belong to the square itself or to others in its column and
        // would shrink the pitch to nothing.
        double pitch = std::numeric_limits<double>::max();
        for (QQuickItem* square : squares) {
            const QPointF center = TestGame::CenterOf(square);
            left = std::min(left, center.x());
            // The top row has the largest y, since y grows upwards here.
            top = std::max(top, center.y());
            for (QQuickItem* other : squares) {
                const double apart = std::abs(TestGame::CenterOf(other).x() - center.x());
                if (apart > 1) pitch = std::min(pitch, apart);
            }
        }
        QList<QStringList> rows(5, QStringList(5));
        for (QQuickItem* square : squares) {
            const QPointF center = TestGame::CenterOf(square);
            // Turns a center into row and column; rounding absorbs small offsets. With left 50,
            // top 900 and pitch 100, a center at (250, 700) gives row 2, column 2. The horizontal
            // pitch serves for rows too, which relies on the cells being square.
            rows[qRound((top - center.y()) / pitch)][qRound((center.x() - left) / pitch)] =
                TestGame::TextOf(square);
        }
        return rows;
    }

    /// Whether the cell of the grid is lit as part of a line that came true.
    bool IsTinted(QQuickItem* square) const {
        for (QQuickItem* item : Scene::FindAll<QQuickItem>(square)) {
            const auto* tint = item->property("tint").value<QQuickItem*>();
            // Items without such a property yield a null pointer here and are passed over. The
            // first item that does have a tint decides the answer.
            if (!tint) continue;
            QColor expected = ThemeColor::MainColor();
            // A lit cell wears the theme's main color at a quarter of full opacity, so a visible
            // tint of another color or strength does not count.
            expected.setAlphaF(0.25F);
            return tint->isVisible() && Graphic::ColorOf(tint) == expected;
        }
        // Throwing instead of returning false keeps an item that is no square from passing as an
        // unlit one.
        throw std::logic_error("Not a square");
    }
    // The two tiles are counted along with the fixed squares, but the gaps are not. A filled gap
    // therefore counts once, through the tile that rests in it.
    int TintedCount() const {
        QList<QQuickItem*> squares = game.FindAll("tutorialSquare");
        squares << game.Find("tutorialTapTile") << game.Find("tutorialDragTile");
        return static_cast<int>(
            std::ranges::count_if(squares, [this](QQuickItem* square) { return IsTinted(square); }));
    }

    // The gap's light is its first child item. It takes the theme's main color while a dragged
    // tile covers the gap and keeps it once the gap is filled.
    QColor SecondGapColor() const {
        return Graphic::ColorOf(game.Find("tutorialSecondGap")->childItems().first());
    }

    TutorialOrchestrator& Orchestrator() { return *Scene::FindFirst<TutorialOrchestrator>(Scene::Root()); }
};

/// Reads "a op b = c" and tells whether it holds.
bool IsTrue(const QStringList& line) {
    // The length is checked first, so the fixed indexes below stay in range.
    if (line.size() != 5 || line[3] != "=") return false;
    // An empty or unreadable text becomes 0. The unfinished row "4 + _ = 9" thus reads as 4 + 0 =
    // 9 and is false.
    const double a = line[0].toDouble();
    const double b = line[2].toDouble();
    const double c = line[4].toDouble();
    if (line[1] == "+") return a + b == c;
    // The signs must match the characters on the grid: this is the typographic minus, and a
    // keyboard hyphen would fall through to false.
    if (line[1] == "−") return a - b == c;
    if (line[1] == "×") return a * b == c;
    if (line[1] == "÷") return b != 0 && a / b == c;
    return false;
}

// Lists the cells from top to bottom, so that IsTrue can read a column just as it reads a row.
// Each row must be long enough for the index, as the five-cell rows of Grid are.
QStringList Column(const QList<QStringList>& rows, int column) {
    QStringList cells;
    for (const QStringList& row : rows) cells << row[column];
    return cells;
}

TEST_F(CrossMathTutorial, ANewcomerWhoFollowsTheHandLearnsTheModeAndGoesOnToPlay) {
    Begin();
    EXPECT_EQ(game.TextOf("tutorialText"), FirstLine);
    const QList<QStringList> start = Grid();
    EXPECT_EQ(start[2], (QStringList{"4", "+", "", "=", "9"}));
    EXPECT_TRUE(IsTrue(Column(start, 0)));
    EXPECT_EQ(TintedCount(), 5) << "the given column, lit as on a real board";

    ExpectHandPressesOn("tutorialFirstGap");
    TapWhereTheHandPoints();
    EXPECT_EQ(game.TextOf("tutorialText"), "Now tap a tile: it moves into the gap.");
    ExpectHandPressesOn("tutorialTapTile");
    EXPECT_EQ(game.TextOf("tutorialTapTile"), "5");

    TapWhereTheHandPoints();
    EXPECT_EQ(game.CenterOf("tutorialTapTile"), game.CenterOf("tutorialFirstGap"));
    EXPECT_TRUE(IsTrue(Grid()[2]));
    EXPECT_EQ(TintedCount(), 9) << "the row that came true, which shares the 4 with the given column";
    EXPECT_EQ(game.TextOf("tutorialText"), DragLine);
    EXPECT_NEAR(game.CenterOf("tutorialDragTile").x(), game.CenterOf("tutorialPocket").x(), 1)
        << "the tile left behind stands in the middle of the pocket";

    DragAsTheHandShows();
    // Unlike the tap helper, the drag helper does not wait after its release, so the tile gets
    // time to settle before its center is compared.
    game.Wait(0.32);
    EXPECT_EQ(game.CenterOf("tutorialDragTile"), game.CenterOf("tutorialSecondGap"));
    const QList<QStringList> done = Grid();
    EXPECT_TRUE(IsTrue(done[2]));
    EXPECT_TRUE(IsTrue(Column(done, 0)));
    EXPECT_TRUE(IsTrue(Column(done, 4)));
    // Three lines of five cells make 15, less the two shared cells, which leaves 13.
    EXPECT_EQ(TintedCount(), 13) << "the given column, the row and the column, which share the 4 and the 9";
    EXPECT_EQ(SecondGapColor(), ThemeColor::MainColor()) << "the filled gap keeps its light";

    // The second panel zooms a grid in and out until the player has seen it.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("tutorialText"),
              "Pinch a big grid or tap Zoom to look closer, and drag it to look around.");
    EXPECT_THAT(Reported("TutorialPageCompleted"),
                ElementsAre(QVariantMap{{"TutorialName", "TutorialCrossMath"}, {"PageIndex", 0}}));
    // The starting values lie at the edge of or beyond the expected range of 1 to 1.7, so the zoom
    // itself has to produce both extremes. 180 frames, or 3 s, are sampled to catch a full swing
    // in and out.
    double widest = 1;
    double narrowest = 2;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        widest = std::max(widest, game.Find("tutorialZoomedGrid")->scale());
        narrowest = std::min(narrowest, game.Find("tutorialZoomedGrid")->scale());
        game.Wait(1.0 / 60);
    }
    EXPECT_NEAR(widest, 1.7, 0.01);
    EXPECT_NEAR(narrowest, 1, 0.01);

    game.QuickTap("tutorialGotIt");
    // A second quick tap on the same button must not finish the tutorial twice: below, the
    // completion is reported once and the win sound has played once.
    game.QuickTap("tutorialGotIt");
    game.Wait(2);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_TRUE(game.IsShown("crossMathBoard"));
    EXPECT_EQ(game.Puzzle<CrossMathPuzzleSo>().Category(), CrossMath);
    EXPECT_EQ(Preferences().GetInt(Key, 0), 1);
    EXPECT_THAT(Reported("Tutorial completed"),
                ElementsAre(QVariantMap{{"Tutorial name", "TutorialCrossMath"}, {"SkipUsed", "False"}}));
    EXPECT_EQ(game.services.speaker.played.count("win"), 1);
}

TEST_F(CrossMathTutorial, ADoneTapStepTakesNoSecondTap) {
    Begin();
    game.Tap("tutorialFirstGap");
    // Taken after the first tap has made its sound. The repeated tap must leave the count as it
    // is, and the tile's two taps together may add only one.
    const qsizetype sounds = game.services.speaker.played.size();
    game.Tap("tutorialFirstGap");
    EXPECT_EQ(game.services.speaker.played.size(), sounds);
    EXPECT_EQ(AtHand(), "tutorialTapTile");

    game.Tap("tutorialTapTile");
    const QPointF landed = game.CenterOf("tutorialTapTile");
    game.Tap("tutorialTapTile");
    EXPECT_EQ(game.services.speaker.played.size(), sounds + 1);
    EXPECT_EQ(game.CenterOf("tutorialTapTile"), landed);
    EXPECT_EQ(game.TextOf("tutorialText"), DragLine);
    EXPECT_EQ(TintedCount(), 9);
}

TEST_F(CrossMathTutorial, ATileDroppedOutsideTheGapGoesHomeAndMayBeDraggedAgain) {
    Begin();
    game.Tap("tutorialFirstGap");
    game.Tap("tutorialTapTile");
    const QPointF home = game.CenterOf("tutorialDragTile");
    const QPointF gap = game.CenterOf("tutorialSecondGap");

    game.Press(home);
    EXPECT_FALSE(game.IsShown("tutorialHand")) << "the demonstration gives way";
    // A finger on the gap holds the tile above it, as in the game; the tile on the gap is what counts.
    game.GlideTo(gap);
    EXPECT_LT(QLineF(game.CenterOf("tutorialDragTile"), gap + Lift).length(), 1);
    EXPECT_NE(SecondGapColor(), ThemeColor::MainColor());
    // The gap has to light up here first. Otherwise the later check that it is dark would not show
    // that moving away puts the light out.
    game.GlideTo(gap - Lift);
    EXPECT_EQ(SecondGapColor(), ThemeColor::MainColor());
    // Left of the gap, over the empty middle of the grid.
    game.GlideTo(gap + QPointF(-400, 0));
    EXPECT_NE(SecondGapColor(), ThemeColor::MainColor());
    game.Release();
    game.Wait(0.32);
    EXPECT_EQ(game.CenterOf("tutorialDragTile"), home);
    EXPECT_TRUE(game.IsShown("tutorialHand"));
    // A missed drop completes nothing, so the panel stays open for another try.
    EXPECT_EQ(Reported("TutorialPageCompleted").size(), 0);

    DragAsTheHandShows();
    game.Wait(0.32);
    EXPECT_EQ(game.CenterOf("tutorialDragTile"), gap);
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("tutorialGotIt"));
}

TEST_F(CrossMathTutorial, TheDragStepArmedWhileTheSwipeBackRunsStaysUnarmedAndSkipStillLeaves) {
    Begin();
    game.Tap("tutorialFirstGap");
    // The quick tap matters: the finger must already hold the page when the tile lands and the
    // drag step would become ready.
    game.QuickTap("tutorialTapTile");
    // The tile's flight and the hand's move to the next tile end while the finger holds the page.
    game.Press({40, 500});
    // A swipe of 110 pixels from the left edge, let go without leaving the tutorial, as the page
    // check after the release confirms.
    game.GlideTo({150, 500});
    game.Wait(0.6);
    game.Release();
    game.Wait(1);
    ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_FALSE(game.IsShown("tutorialHand"));
    EXPECT_FALSE(game.IsShown("tutorialText"));

    const QPointF home = game.CenterOf("tutorialDragTile");
    game.Drag(home, game.CenterOf("tutorialSecondGap"));
    EXPECT_EQ(game.CenterOf("tutorialDragTile"), home);

    game.Tap("tutorialSkip");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(Preferences().GetInt(Key, 0), 1);
}

TEST_F(CrossMathTutorial, TwoCompletionsWithinThePanelChangeMoveOnByOnePanel) {
    Begin();
    PlayTheFirstPanel();
    // The landing of the dropped tile asks for the next panel; two more requests follow within the wait.
    game.Wait(0.35);
    // By now the tile has landed and made the first request. The others follow at once and 0.2 s
    // later, before the panel has changed. If each request counted, the index would pass 1 and the
    // tutorial would end.
    ASSERT_EQ(Reported("TutorialPageCompleted").size(), 1);
    Orchestrator().TutorialPartCompleted();
    game.Wait(0.2);
    Orchestrator().TutorialPartCompleted();
    game.Wait(1);
    EXPECT_EQ(Orchestrator().CurrentIndex(), 1);
    EXPECT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_EQ(Reported("TutorialPageCompleted").size(), 1);
    EXPECT_THAT(Reported("Tutorial completed"), IsEmpty());
}

TEST_F(CrossMathTutorial, SkippingEndsItForGoodAndTheNextPlayGoesStraightToPlay) {
    game.RestartWithoutRewardPopups();
    Begin();
    game.Tap("tutorialFirstGap");
    game.Tap("tutorialSkip");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_TRUE(game.IsShown("crossMathBoard"));
    EXPECT_EQ(Preferences().GetInt(Key, 0), 1);
    EXPECT_THAT(Reported("Tutorial completed"),
                ElementsAre(QVariantMap{{"Tutorial name", "TutorialCrossMath"}, {"SkipUsed", "True"}}));
    // Only one step of the first panel was done before the skip, so no panel counts as completed.
    EXPECT_THAT(Reported("TutorialPageCompleted"), IsEmpty());

    game.Tap("backArrow");
    ASSERT_EQ(game.CurrentPage(), PageName::Home);
    // Of another difficulty, so that no puzzle is left to resume.
    game.StartEndless(CrossMath, PuzzleDifficulty::Expert);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);

    // After a restart, the way straight to play has to come from the saved preference and not from
    // anything kept in memory.
    game.Restart();
    game.StartEndless(CrossMath, PuzzleDifficulty::Hard);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

TEST_F(CrossMathTutorial, LeftHalfwayItStartsAgainAtTheFirstPanel) {
    Begin();
    PlayTheFirstPanel();
    game.Wait(2);
    ASSERT_TRUE(game.IsShown("tutorialGotIt"));
    game.Tap("backArrow");
    ASSERT_EQ(game.CurrentPage(), PageName::Home);
    // Leaving by the back arrow is neither finishing nor skipping, so the tutorial is still due
    // and the next start shows it from the beginning.
    EXPECT_EQ(Preferences().GetInt(Key, 0), 0);

    Begin();
    EXPECT_FALSE(game.IsShown("tutorialGotIt"));
    EXPECT_EQ(game.TextOf("tutorialText"), FirstLine);
    EXPECT_EQ(TintedCount(), 5);
    EXPECT_EQ(Grid()[2][2], "");
    ExpectHandPressesOn("tutorialFirstGap");
    EXPECT_EQ(Orchestrator().CurrentIndex(), 0);
}

TEST_F(CrossMathTutorial, ACategoryWithoutATutorialGoesStraightToPlayFromHomeAndFromTheDailyPage) {
    game.StartLevel(PuzzleCategory::Calculation);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    game.Tap("backArrow");

    game.Tap("dailyTile");
    auto& daily = *Scene::FindFirst<DailyPuzzlePage>(Scene::Root());
    // Both lists get the same single category, so neither the parity of the date nor the draw can
    // change the outcome.
    for (const char* list : {"oddDayCategories", "evenDayCategories"})
        daily.setProperty(list, QVariant::fromValue(QList{PuzzleCategory::Calculation}));
    game.Tap("playDaily");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

TEST_F(CrossMathTutorial, OnAVisitThatBuildsNoTutorialSkipOnlyLeadsToPlay) {
    Begin();
    // The CrossMath tutorial was built and left unfinished. Skipping on the later visit, made for
    // another category, must not mark it as done or report it.
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::Calculation);
    ASSERT_EQ(game.CurrentPage(), PageName::Play);
    // Nothing in the game leads here for a mode that has no tutorial, but nothing keeps a page from it.
    NavigationManager::Instance().MoveTo(PageName::Tutorials);
    game.Wait(1);

    game.Tap("tutorialSkip");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(Preferences().GetInt(Key, 0), 0) << "the tutorial left on the first visit stays to be done";
    EXPECT_THAT(Reported("Tutorial completed"), IsEmpty());
}

TEST_F(CrossMathTutorial, TheDailyPlayButtonOpensTheTutorialOfTheDrawnCategoryTheFirstTime) {
    game.Tap("dailyTile");
    auto& daily = *Scene::FindFirst<DailyPuzzlePage>(Scene::Root());
    for (const char* list : {"oddDayCategories", "evenDayCategories"})
        daily.setProperty(list, QVariant::fromValue(QList{CrossMath}));
    game.Tap("playDaily");
    ASSERT_EQ(game.CurrentPage(), PageName::Tutorials);
    EXPECT_TRUE(game.IsShown("tutorialFirstGap"));

    game.Tap("tutorialSkip");
    game.Wait(1);
    ASSERT_EQ(game.CurrentPage(), PageName::Play);
    EXPECT_EQ(GameManager::Instance().PuzzleData()->Category(), CrossMath);
    game.Tap("backArrow");
    // The same button now leads straight to the puzzle, because the skip above has settled the
    // tutorial.
    game.Tap("playDaily");
    EXPECT_EQ(game.CurrentPage(), PageName::Play);
}

} // namespace
