/*
 * Checks two preview screens, the multiplayer finder with its endless strip of maps and the form
 * for submitting a puzzle, as well as the match length that the finder sets for multiplayer games.
 * The maps' expected places are worked out from the game time that has passed, so it does not
 * matter how long the taps themselves take. The form's tests begin at its template step and move
 * on by tab or by Next. Steps start afresh after being left, which several tests make use of.
 */
#include <QPointer>
#include <QQmlListReference>
#include <QRegularExpression>
#include <cmath>

#include "engine/FrameLoop.h"
#include "framework/player/MatchLength.h"
#include "pages/previews/MultiplayerFinderPage.h"
#include "pages/previews/SubmissionSteps.h"
#include "shell/navigation/NavigationManager.h"
#include "support/GameTest.h"

namespace {

using Previews = Journey;

// At 20 seconds for each width the maps move 260 a second, so the strip of two, 10400 wide, comes
// round every 40 seconds.
constexpr double MapWidth = 5200;
/// Each map crosses its own width in 20 seconds.
constexpr double MapSpeed = MapWidth / 20;

/// Also when it is off screen.
Node* NodeNamed(const QString& name) { return Stage::Current().CurrentScene()->findChild<Node*>(name); }

Seconds Now() { return FrameLoop::Current().GameTime(); }

template <class T>
T& Step() {
    // The list must not be empty, so the page that holds the step has to be in the scene already.
    return *Scene::FindAll<T>().first();
}

// Runs without launching the game, so this is the length that applies before a finder page has set
// one.
TEST(MatchLength, WithoutTheFinderAMatchLastsThreeMinutes) { EXPECT_EQ(MatchLength::SecondsDuration(), 180); }

TEST_F(Previews, BothScreensAreReachedFromTheMenuAndSayThatTheyArePreviews) {
    game.Tap("menuButton");
    EXPECT_EQ(game.FindAll("previewBadge").size(), 2) << "both menu entries are marked";
    game.Tap("menuMultiplayer");
    EXPECT_EQ(game.CurrentPage(), PageName::MultiplayerSearch);
    EXPECT_TRUE(game.IsShown("previewBadge"));
    EXPECT_EQ(game.TextOf("previewText"), "Online matches are not here yet. No opponent will be found.");
    game.Tap("backArrow");

    game.OpenFromMenu("menuSubmission");
    EXPECT_EQ(game.CurrentPage(), PageName::PuzzleGenerator);
    EXPECT_EQ(game.TextOf("previewText"), "You can try the steps, but nothing is sent yet.");
}

TEST_F(Previews, TheFinderScrollsOneEndlessLoopThatStopsAndOutlastsTheScreen) {
    game.OpenFromMenu("menuMultiplayer");
    EXPECT_TRUE(game.IsShown("stopSearch"));
    EXPECT_FALSE(game.IsShown("startSearch"));

    Node* west = NodeNamed("westMap");
    Node* east = NodeNamed("eastMap");
    // The strip is two maps wide and slides left at a steady speed, so where the west map stands follows from
    // the time alone, up to a whole strip. The east map is always one map width further round.
    double expected = west->AnchoredX();
    Seconds since = Now();
    const auto expectOnCourse = [&](const char* when) {
        // The expected place runs on to the left without being folded back, and each call adds
        // just the time since the last one.
        expected -= MapSpeed * (Now() - since);
        since = Now();
        // The remainder takes whole rounds out of the difference. A map that started at 0 is
        // expected at -6760 after 26 seconds but stands at 3640: the difference is 10400, exactly
        // one round, which leaves 0.
        EXPECT_NEAR(std::remainder(west->AnchoredX() - expected, 2 * MapWidth), 0, 1) << when;
        EXPECT_NEAR(std::remainder(east->AnchoredX() - west->AnchoredX() - MapWidth, 2 * MapWidth), 0, 1)
            << when;
        EXPECT_LE(std::abs(west->AnchoredX()), MapWidth) << when;
        EXPECT_LE(std::abs(east->AnchoredX()), MapWidth) << when;
    };

    game.Wait(7);
    expectOnCourse("on the first leg");
    game.Wait(19);
    expectOnCourse("on the second leg, with the west map gone round behind the east one");

    game.Tap("stopSearch");
    EXPECT_TRUE(game.IsShown("startSearch"));
    EXPECT_FALSE(game.IsShown("stopSearch"));
    const double stoppedAt = west->AnchoredX();
    game.Wait(5);
    EXPECT_EQ(west->AnchoredX(), stoppedAt);

    game.Tap("backArrow");
    game.Wait(30);
    game.Tap("menuButton");
    // A quick tap and a single frame read the map before it has gone far. The tolerance is what it
    // travels in a thirtieth of a second, a little under 9.
    game.QuickTap("menuMultiplayer");
    game.StepFrame();
    EXPECT_NEAR(west->AnchoredX(), stoppedAt, MapSpeed / 30) << "the loop goes on from where it was stopped";
    // The course starts anew here, because the time for which the loop stood still must not count
    // as travel.
    since = Now();
    expected = west->AnchoredX();

    game.Wait(9);
    EXPECT_TRUE(game.IsShown("stopSearch")) << "every visit searches";
    expectOnCourse("after a second visit");
    game.Tap("backArrow");
    game.Wait(23);
    game.OpenFromMenu("menuMultiplayer");
    // This time the search was not stopped before leaving, so the seconds spent on other pages
    // count as travel too.
    expectOnCourse("after the loop ran on behind the screen");
    game.Wait(40);
    expectOnCourse("a round later");
}

/// The top bar's timer, as read.
QString Timer(const TestGame& game) { return game.TextOf("timer").remove(QRegularExpression("<[^>]*>")); }

TEST_F(Previews, AMultiplayerCountDownStartsOneSecondAboveTheFindersMatchLength) {
    const auto countDownStart = [this] {
        game.Tap("backArrow");
        // The finder brings no opponent, so the test selects the multiplayer mode itself and goes
        // to the play page directly. The selection comes first, so that the page opens with it.
        GameManager::Instance().UpdateSelection(GamePlayType::Multiplayer, PuzzleCategory::Sticks);
        NavigationManager::Instance().MoveTo(PageName::Play);
        game.Wait(0.5);
        return Timer(game);
    };

    EXPECT_EQ(MatchLength::SecondsDuration(), 180);
    game.StartLevel(PuzzleCategory::Sticks);
    EXPECT_EQ(countDownStart(), "03:01");
    game.Wait(1);
    EXPECT_EQ(Timer(game), "03:00");

    // The length is set in minutes and read in seconds: 2 becomes 120, and the timer starts at
    // 02:01.
    Scene::FindAll<MultiplayerFinderPage>().first()->setProperty("minutesDuration", 2);
    EXPECT_EQ(MatchLength::SecondsDuration(), 120);
    EXPECT_EQ(countDownStart(), "02:01");
}

class Submission : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        game.OpenFromMenu("menuSubmission");
    }

    void ExpectTemplate(const QString& shown, bool leftArrow, bool rightArrow) {
        for (const QString name :
             {"crossMathTemplate", "sticksTemplate", "numbersSumTemplate", "interactiveTemplate"}) {
            EXPECT_EQ(game.IsShown(name), name == shown) << name.toStdString();
        }
        const auto* panel = qobject_cast<Node*>(game.Find(shown));
        // Being shown is not enough: a slide that broke off would leave the template beside its
        // place or smaller than full size.
        EXPECT_EQ(panel->AnchoredPosition(), QPointF(0, 0));
        EXPECT_EQ(panel->scale(), 1);
        EXPECT_EQ(game.IsShown("previousTemplate"), leftArrow);
        EXPECT_EQ(game.IsShown("nextTemplate"), rightArrow);
    }

    void Visit(const QString& tab) {
        game.Tap(tab);
        game.Wait(1);
    }
};

TEST_F(Submission, TheTemplateCarouselSlidesBetweenItsEndsAndStartsAgainAtTheFirst) {
    auto& carousel = Step<TemplatePageLocal>();
    ExpectTemplate("crossMathTemplate", false, true);

    // The outgoing template slides left and shrinks as the incoming one arrives from the right, both on one
    // ease that starts slowly.
    game.QuickTap("nextTemplate");
    game.Wait(0.15);
    const Node* outgoing = NodeNamed("crossMathTemplate");
    const Node* incoming = NodeNamed("sticksTemplate");
    // The slide covers 1000, so the outgoing template's place gives the eased share of the way,
    // and the other three values must follow from it. At 0.05, the outgoing one stands at -50 with
    // scale 0.975 and the incoming one at 950 with scale 0.525.
    const double eased = -outgoing->AnchoredX() / 1000;
    EXPECT_GT(eased, 0);
    EXPECT_LT(eased, 0.1) << "a quarter of the time has passed";
    EXPECT_NEAR(incoming->AnchoredX(), 1000 * (1 - eased), 0.01);
    EXPECT_NEAR(outgoing->scale(), 1 - 0.5 * eased, 0.01);
    EXPECT_NEAR(incoming->scale(), 0.5 + 0.5 * eased, 0.01);
    game.Wait(0.35);
    EXPECT_GT(incoming->AnchoredX(), 1);
    game.Wait(0.15);
    ExpectTemplate("sticksTemplate", true, true);

    game.Tap("nextTemplate");
    game.Tap("nextTemplate");
    ExpectTemplate("interactiveTemplate", true, false);
    EXPECT_EQ(carousel.GetCurrentSelectedIndex(), 3);
    // The right arrow is hidden at the last template, so its handler is called directly to show
    // that the index stops at 3 of 0 to 3.
    carousel.Button_ArrowRight();
    game.Wait(1);
    EXPECT_EQ(carousel.GetCurrentSelectedIndex(), 3) << "the last template is the end";

    game.Tap("previousTemplate");
    ExpectTemplate("numbersSumTemplate", true, true);
    Visit("numbersTab");
    Visit("templateTab");
    ExpectTemplate("crossMathTemplate", false, true);
    carousel.Button_ArrowLeft();
    game.Wait(1);
    ExpectTemplate("crossMathTemplate", false, true);
}

TEST_F(Submission, ATemplateCalledBackOnItsWayOutStaysOnShow) {
    game.QuickTap("nextTemplate");
    game.Wait(0.2);
    // The first slide is still under way. Its end must not hide the template that has just been
    // called back.
    game.QuickTap("previousTemplate");
    game.Wait(1);
    ExpectTemplate("crossMathTemplate", false, true);
}

TEST_F(Submission, WithOneTemplateBothArrowsDoNothing) {
    auto& carousel = Step<TemplatePageLocal>();
    QQmlListReference rects(&carousel, "puzzleRects");
    QObject* only = rects.at(0);
    // The first template is taken out before the list is cleared and then put back alone. Leaving
    // the step and returning makes the carousel start again with the shorter list.
    rects.clear();
    rects.append(only);
    Visit("numbersTab");
    Visit("templateTab");

    ExpectTemplate("crossMathTemplate", false, true);
    game.Tap("nextTemplate");
    carousel.Button_ArrowLeft();
    game.Wait(1);
    ExpectTemplate("crossMathTemplate", false, true);
    EXPECT_EQ(carousel.GetCurrentSelectedIndex(), 0);
}

TEST_F(Submission, TheNumbersStepAsksForTheChosenTemplatesNumbersEachComingBackWithASpace) {
    auto& numbers = Step<NumbersPageLocal>();
    game.Tap("nextStep");
    game.Wait(1);
    QList<QQuickItem*> fields = game.FindAll("formNumber");
    ASSERT_EQ(fields.size(), 8) << "a CrossMath template has two equations each way";
    game.Type(fields[0], "12");
    game.Type(fields[2], "19");
    EXPECT_TRUE(numbers.InputNumbersAreValid());
    // Each field adds its text and one space, and an empty field just the space. So 12 is followed
    // by two spaces, its own and that of the empty second field, and 19 by six.
    EXPECT_EQ(numbers.GetPuzzleInputValues(), "12  19      ");

    Visit("templateTab");
    game.Tap("nextTemplate");
    game.Tap("nextStep");
    game.Wait(1);
    fields = game.FindAll("formNumber");
    ASSERT_EQ(fields.size(), 3) << "a matchstick equation";
    EXPECT_EQ(numbers.GetPuzzleInputValues(), "   ") << "the CrossMath numbers went with their form";
    game.Type(fields[1], "7");
    EXPECT_EQ(numbers.GetPuzzleInputValues(), " 7  ");

    // A template placed in the step goes when the step is left, and takes its own fields along, but not the
    // scene's.
    QQmlListReference listed(&numbers, "puzzleInputFields");
    // This field belongs to the step itself and not to a placed template, so it has to outlive the
    // template, and its 5 must be all that is left in the end.
    auto* sceneField = new QQuickItem(game.Find("numbers"));
    sceneField->setProperty("text", "5");
    listed.append(sceneField);
    // A guarded pointer turns null when the field is deleted, whereas the pointers in the list of
    // fields would be left dangling.
    const QPointer<QQuickItem> placed = fields[0];
    game.Tap("nextStep");
    game.Wait(1);
    EXPECT_EQ(game.CurrentPage(), PageName::PuzzleGenerator);
    EXPECT_TRUE(game.IsShown("puzzleName")) << "Next led on to the details";
    EXPECT_TRUE(placed.isNull());
    EXPECT_EQ(numbers.GetPuzzleInputValues(), "5 ");
}

TEST_F(Submission, ADescriptionNeedsEveryFieldFilledAndIsClearedOnLeaving) {
    auto& description = Step<PuzzleDescriptionPageLocal>();
    Visit("descriptionTab");
    EXPECT_FALSE(description.IsDescriptionValid());
    game.Type("puzzleName", "Twelve");
    EXPECT_FALSE(description.IsDescriptionValid()) << "the description is still empty";
    game.Type("puzzleDescription", "   ");
    EXPECT_FALSE(description.IsDescriptionValid()) << "spaces are no description";
    game.Type("puzzleDescription", " Add up ");
    EXPECT_TRUE(description.IsDescriptionValid());
    // The values come back as typed, outer spaces included. Blank text is refused, but what is
    // accepted is not trimmed.
    EXPECT_THAT(description.GetPuzzleDescription(), ElementsAre("Twelve", " Add up "));

    Visit("submitTab");
    EXPECT_THAT(description.GetPuzzleDescription(), ElementsAre("", ""));
}

} // namespace
