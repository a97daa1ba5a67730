/*
 * Checks how presses, moves and touches turn into clicks and drags. Two pads stand side by side
 * and write down each callback, and every test plays a gesture and compares the words the pads
 * heard. The order of the words matters as much as their presence. Touch takes all fingers that
 * are down at that moment, so a finger missing from the next call has been lifted.
 */
#include "engine/Pointer.h"
#include "support/GameTest.h"

namespace {

/// A square of 400 pixels that writes down what the pointer does to it.
class Pad : public Node, public PressHandler, public DragHandler {
public:
    explicit Pad(QPointF center) : Node(Stage::Current().CurrentScene()) {
        setSize({400, 400});
        SetWorldPosition(center);
    }

    // Empties the diary, so that each gesture is judged by itself.
    QString Heard() { return std::exchange(diary, {}).join(' '); }

    bool acceptsDrags = true;

private:
    void OnPointerDown(const Pointer&) override { diary.append("down"); }
    void OnPointerUp(const Pointer&) override { diary.append("up"); }
    void OnPointerClick(const Pointer&) override { diary.append("click"); }
    void OnPressCancelled() override { diary.append("press-cancelled"); }
    // Refusing leaves the gesture a plain press, which can still end as a click after a long move.
    bool OnBeginDrag(const Pointer&) override { return acceptsDrags; }
    void OnDrag(const Pointer& pointer) override {
        diary.append(QString("drag:%1").arg(pointer.position.y()));
    }
    void OnEndDrag(const Pointer&) override { diary.append("drop"); }
    void OnDragCancelled() override { diary.append("drag-cancelled"); }

    QStringList diary;
};

class PointerInputTest : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene();
        left = new Pad({300, 500});
        right = new Pad({1000, 500});
    }

    Pad* left = nullptr;
    Pad* right = nullptr;
};

// A tiny move still clicks, while 100 pixels start a drag that takes the place of the click. With
// drags refused the same 100 pixels click again, because the release is still over the pad.
TEST_F(PointerInputTest, AClickNeedsAReleaseOverThePressedNodeAndNoDrag) {
    const auto gesture = [this](QPointF to) {
        game.Press({300, 500});
        game.MoveTo(to);
        game.Release();
        return left->Heard();
    };

    EXPECT_EQ(gesture({305, 505}), "down up click");
    EXPECT_EQ(gesture({300, 600}), "down drag:600 up drop");
    left->acceptsDrags = false;
    EXPECT_EQ(gesture({300, 600}), "down up click");
    // Released over the other pad: the pressed one hears the release but no click, and the other
    // hears nothing.
    EXPECT_EQ(gesture({1000, 500}), "down up");
    EXPECT_EQ(right->Heard(), "");
}

TEST_F(PointerInputTest, FingersActIndependentlyButNeverTwoOnOneNode) {
    game.Touch({{1, {300, 500}}});
    // Finger 3 lands on the left pad while finger 1 holds it. It is ignored from then on, which is
    // why its later move to 100 appears nowhere.
    game.Touch({{1, {300, 500}}, {2, {1000, 500}}, {3, {350, 450}}});
    // Finger 2 is left out and so lifted where it was pressed, which makes a click on the right
    // pad.
    game.Touch({{1, {300, 900}}, {3, {350, 100}}});
    game.Touch({});

    EXPECT_EQ(left->Heard(), "down drag:900 up drop");
    EXPECT_EQ(right->Heard(), "down up click");
}

TEST_F(PointerInputTest, AGestureThatIsCutOffEndsAsCancelled) {
    const std::map<std::string, Action> interruptions{
        {"hidden", [this] { left->SetActive(false), left->SetActive(true); }},
        {"touch cancelled", [this] { game.CancelTouches(); }},
        {"paused", [this] { game.SetPaused(true), game.SetPaused(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        game.Touch({{1, {300, 500}}});
        game.Touch({{1, {300, 600}}});
        interrupt();
        // Finger 1 disappears and a new finger comes down outside both pads; neither may add
        // anything to the cancelled gesture.
        game.Touch({{7, {10, 10}}});
        game.Touch({});
        EXPECT_EQ(left->Heard(), "down drag:600 press-cancelled drag-cancelled") << name;
    }
}

} // namespace
