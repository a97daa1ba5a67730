/*
 * Shows one widget at a time in a scene written as QML, handles it by touch or through its
 * methods, and checks what is drawn, heard and reported. Buttons, tabs, dots, the loading ball,
 * the carousel, the virtual lists and labels are covered. Where a widget animates, the test steps
 * the clock, and quick taps are used to act while an animation still runs.
 */
#include "engine/Graphic.h"
#include "shell/widgets/ListScroller.h"
#include "shell/widgets/LoadingAnimation.h"
#include "shell/widgets/ResetScrollOnDisable.h"
#include "shell/widgets/ScrollDots.h"
#include "shell/widgets/SnapCarousel.h"
#include "shell/widgets/TopSwitchButtons.h"
#include "support/GameTest.h"

namespace {

class Widgets : public GameTest {
protected:
    /// Shows the QML, and returns the `T` in it. Its wiring may call `note(int)` of `scene`.
    template <class T>
    T& Show(const QString& qml) {
        // The text becomes the body of the scene's root, so `scene` names the root itself. `notes`
        // is a string, so calls with 1 and then 2 leave "12", which keeps both their number and
        // their order.
        game.ShowScene(R"(
            id: scene
            property string notes
            function note(value: int) { notes += value }
            AudioManager { Sound { soundName: SoundName.GeneralClick; clip: "qrc:/sounds/click.wav" } }
            )" + qml);
        // Needs at least one `T` in the QML, as the first of an empty list does not exist.
        return *Scene::FindAll<T>().first();
    }

    static QString Notes() { return Stage::Current().CurrentScene()->property("notes").toString(); }
};

TEST_F(Widgets, AButtonFadesWhilePressedAndDoesNothingWhileInactive) {
    auto& button = Show<CustomClickAnimation>(R"(PrimaryButton { objectName: "button" })");
    const QQuickItem* face = button.childItems().first();
    QString clicks;
    button.AssignClickEvent([&] { clicks += "replaced"; });
    // With `true` the handler replaces those assigned before, without it the handler is added. So
    // a click runs the second and third of these and gives "ab".
    button.AssignClickEvent([&] { clicks += "a"; }, true);
    button.AssignClickEvent([&] { clicks += "b"; });

    game.Press(game.CenterOf("button"));
    game.Wait(0.15);
    EXPECT_DOUBLE_EQ(face->opacity(), 0.7);
    game.Release();
    game.Wait(0.15);
    EXPECT_EQ(face->opacity(), 1);

    // The tap that follows must neither call the handlers nor make a sound: "ab" and the single
    // click come from the press above.
    button.SetActiveStatus(false);
    game.Tap("button");
    EXPECT_EQ(face->opacity(), 0.5);
    EXPECT_EQ(clicks, "ab");
    EXPECT_THAT(game.services.speaker.played, ElementsAre("click"));
}

TEST_F(Widgets, ATabBarSwitchesOneTabAtATimeAndTellsWhenItIsDone) {
    auto& bar = Show<TopSwitchButtons>(R"(
        TabBar { switchEvent: Call { target: scene; handler: "note" }
                 Tab { objectName: "a" } Tab { objectName: "b" } Tab { objectName: "c" } }
        SwitchPanel { objectName: "panelA" } SwitchPanel { objectName: "panelB" } SwitchPanel {})");
    // The first tab is selected already, so tapping it reports nothing.
    game.Tap("a");
    game.QuickTap("b");
    game.Wait(0.4);
    EXPECT_EQ(Notes(), "");
    // The switch to the second tab is still running, so this tap is refused; while it is waited
    // out, that switch ends and reports 1.
    game.Tap("c");
    EXPECT_EQ(Notes(), "1");
    EXPECT_FALSE(game.IsShown("panelA"));
    EXPECT_EQ(game.Find("panelB")->opacity(), 1);

    // From here on the event comes at the start of a switch, so the quick tap below finds it
    // reported at once. The tap made under the lock leaves no note.
    bar.setProperty("sendInstantEvent", true);
    bar.SetLockStatus(true);
    game.Tap("a");
    bar.SetLockStatus(false);
    game.QuickTap("c");
    EXPECT_EQ(Notes(), "12");
}

TEST_F(Widgets, DotsFollowAScrollerRoundingHalvesToEven) {
    auto& dots = Show<ScrollDots>("Dots {}");
    // The dot is the position times the last index: 0.5 * 3 = 1.5 goes to 2, while 0.25 * 2 = 0.5
    // goes to 0. A position past the end, 1.7 * 2 = 3.4, stops at the last dot, 2.
    for (const auto& [count, position, dot] :
         {std::tuple{4, 0.5, "Index_2"}, {3, 0.25, "Index_0"}, {3, 1.7, "Index_2"}}) {
        dots.Initialise(count, 1);
        dots.OnScrollMovement({position, 0});
        EXPECT_EQ(game.Find("selectedDot")->parentItem()->objectName(), dot);
    }
}

TEST_F(Widgets, TheLoadingBallLoopsOnlyWhileItIsShown) {
    auto& indicator = Show<LoadingAnimation>("LoadingBall {}");
    const auto* ball = qobject_cast<Node*>(game.Find("loadingBall"));
    game.Wait(4.5 + 3.7);
    EXPECT_EQ(ball->AnchoredX(), 100);

    indicator.SetActive(false);
    game.Wait(0.1);
    // No alarm is left on the clock, so a hidden indicator causes no further work.
    EXPECT_FALSE(game.clock.IsAlarmSet());
}

TEST_F(Widgets, ACarouselSnapsToTheNextPageOnASwipeWithoutClickingIt) {
    auto& carousel = Show<SnapCarousel>(R"(
        Carousel { width: 1000; height: 600
                   PrimaryButton { objectName: "page"; text: "0"; width: 1000; height: 600 }
                   PrimaryButton { objectName: "page"; text: "1"; width: 1000; height: 600 } })");
    // Both swipes go forward although there are only two pages, so the second has to stop at the
    // last one. The pages are buttons, and a drag that starts on them must not count as a click.
    for (int swipe = 0; swipe < 2; ++swipe) game.Drag({900, 2700}, {200, 2700});
    EXPECT_EQ(carousel.CurrentIndex(), 1);
    EXPECT_EQ(game.TextOf("page"), "1");
    EXPECT_NEAR(game.CenterOf("page").x(), 500, 1);
    EXPECT_THAT(game.services.speaker.played, IsEmpty());

    carousel.Previous();
    // Goes back once more than there are pages, and the first page stays.
    carousel.Previous();
    game.Wait(1);
    game.Tap("page");
    EXPECT_EQ(game.TextOf("page"), "0");
    EXPECT_THAT(game.services.speaker.played, ElementsAre("click"));
}

TEST_F(Widgets, AVirtualListRecyclesAFewCellsAndIsShieldedByWhatCoversIt) {
    struct Numbers : IListDataSource {
        int NumberOfCells() const override { return 1000; }
        void FillCell(QQuickItem* cell, int index) override {
            Graphic::SetNumber(cell, index);
            cells.insert(cell);
        }

        // Each different item that was ever filled. Its size shows that few cells serve the 1000
        // indices.
        QSet<QQuickItem*> cells;
    } numbers;
    auto& list = Show<ListScroller>(R"(
        VirtualList { width: 1000; height: 1000; cellSize: 180; spacing: 20
                      cellTemplate: Label { objectName: "cell"; anchors.fill: parent } }
        PointerBlocker { width: 500; height: 1000 })");
    const auto firstShown = [this] {
        // The y of a centre grows upwards here, so the greatest one belongs to the topmost cell.
        const auto top = [](const QQuickItem* cell) { return TestGame::CenterOf(cell).y(); };
        return TestGame::TextOf(std::ranges::max(game.FindAll("cell"), {}, top)).toInt();
    };
    list.SetDataSource(&numbers);
    list.Reload();

    // A cell with its spacing takes 200, so the two cells above index 500 fill 400, which is 0.4
    // of the list's height.
    list.JumpTo(500, 0.4);
    // The blocker covers the left half, so a drag at x 250 must not scroll, while the same drag at
    // x 750 does.
    game.Drag({250, 2200}, {250, 2900});
    EXPECT_EQ(firstShown(), 498);
    game.Drag({750, 2200}, {750, 2900});
    EXPECT_GT(firstShown(), 500);
    // The last index cannot come to the top: five cells fill the list, so it stops with 995 to 999
    // in view.
    list.JumpTo(999, 0);
    game.Wait(0.1);
    EXPECT_EQ(firstShown(), 995);
    EXPECT_LT(numbers.cells.size(), 40);
}

TEST_F(Widgets, AListIsBackAtItsStartOnceHiddenAndItsResetNeedsTheList) {
    struct Numbers : IListDataSource {
        int NumberOfCells() const override { return 100; }
        void FillCell(QQuickItem* cell, int index) override { Graphic::SetNumber(cell, index); }
    } numbers;
    auto& list = Show<ListScroller>(R"(
        Node { width: 1000; height: 1000
               VirtualList { id: list; anchors.fill: parent; cellSize: 200
                             cellTemplate: Label { anchors.fill: parent }
                             ResetScrollOnDisable { scrollContent: list } } }
        ResetScrollOnDisable {})");
    list.SetDataSource(&numbers);
    list.Reload();
    list.JumpTo(50, 0);
    // Makes sure that the list has really left its start, or the check for 0 below would prove
    // nothing.
    ASSERT_GT(list.NormalizedPosition(), 0.4);

    // Hides the parent and not the list itself, so the reset has to notice that an ancestor went
    // away.
    Scene::SetActive(list.parentItem(), false);
    EXPECT_EQ(list.NormalizedPosition(), 0);

    // The last one found is the one without a list; hiding it logs the problem once.
    Scene::SetActive(Scene::FindAll<ResetScrollOnDisable>().last(), false);
    EXPECT_EQ(game.log.Take("has no scrollContent"), 1);
}

} // namespace

TEST_F(Widgets, ALabelShrinksALineOnlyWhileItIsTooLongForItsWidth) {
    game.ShowScene(R"(
        Label { objectName: "short"; width: 600; text: "Short"; size: 60 }
        Label { objectName: "long"; width: 600; text: "A line far too long for its width"; size: 60 }
        Label { objectName: "wrapped"; width: 600; text: "A line far too long for its width"; size: 60
                wrapMode: Text.WordWrap })");
    game.Wait(0.1);
    const auto painted = [&](const QString& name) {
        return game.Find(name)->property("paintedWidth").toDouble();
    };
    const auto lines = [&](const QString& name) { return game.Find(name)->property("lineCount").toInt(); };
    EXPECT_LT(painted("short"), 300);
    // Shrunk to fit, but no further than needed: the line still fills most of its 600.
    EXPECT_GT(painted("long"), 500);
    EXPECT_LE(painted("long"), 600);
    // A label that wraps breaks the line instead.
    EXPECT_EQ(lines("wrapped"), 2);

    // Swaps the roles, so a label must both shrink for a new long text and return to its full size
    // for a short one.
    game.Find("short")->setProperty("text", "Now this line is far too long as well");
    game.Find("long")->setProperty("text", "Short");
    game.Wait(0.1);
    EXPECT_LE(painted("short"), 600);
    EXPECT_GT(painted("short"), 500);
    EXPECT_LT(painted("long"), 300);
}
