/*
 * Checks the base of the scene objects: the order of their hooks, their destruction, their
 * placement, and the two ways they call each other. Witness nodes write each hook into a diary
 * that the fixture owns, and the tests compare the diary after stepping a frame. The placement
 * test needs a window of its own size and so builds its own game. The event test needs no game at
 * all.
 */
#include "engine/Node.h"

#include "engine/Call.h"
#include "support/GameTest.h"

namespace {

/// Writes down its hooks.
class Witness : public Node {
public:
    Witness(QString name, QQuickItem* parent, QStringList& diary) : Node(parent), name(name), diary(diary) {}

private:
    void OnCreated() override { diary.append("created " + name); }
    void OnActivated() override { diary.append("activated " + name); }
    void Setup() override { diary.append("set up " + name); }
    void OnDeactivated() override { diary.append("deactivated " + name); }

    QString name;
    // A reference, so that all witnesses of a test write into one list and their order relative to
    // each other shows.
    QStringList& diary;
};

class NodeTest : public GameTest {
protected:
    QStringList diary;
};

TEST_F(NodeTest, HooksRunStepByStepAndParentsFirst) {
    game.ShowScene();
    // Made without a parent, because ShowScene below takes this node as the scene itself.
    auto* parent = new Witness("parent", nullptr, diary);
    new Witness("child", parent, diary);
    auto* hidden = new Witness("hidden", parent, diary);
    hidden->setVisible(false);

    Stage::Current().ShowScene(parent);
    game.StepFrame();
    // Reading the diary also empties it, so the next check sees only what came later. The hidden
    // node is created with the others but neither activated nor set up.
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("created parent", "created child", "created hidden", "activated parent",
                            "activated child", "set up parent", "set up child"));

    parent->SetActive(false);
    // The node is switched on while its parent is off, so it becomes active only together with the
    // parent. Setup then runs for it alone, since the other two had theirs the first time.
    hidden->SetActive(true);
    parent->SetActive(true);
    game.StepFrame();
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("deactivated parent", "deactivated child", "activated parent", "activated child",
                            "activated hidden", "set up hidden"));

    // As a QML binding would do it.
    hidden->setVisible(false);
    game.StepFrame();
    EXPECT_THAT(diary, ElementsAre("deactivated hidden"));
}

TEST_F(NodeTest, ADestroyedNodeIsDeactivatedAtOnceAndDeletedAfterTheFrame) {
    game.ShowScene();
    const QPointer node = new Witness("node", Stage::Current().CurrentScene(), diary);
    node->SetActive(true);

    Scene::Destroy(node);
    // No frame has passed yet: the hook has run and searches skip the node, but the object is
    // still there for code that holds a pointer to it.
    EXPECT_EQ(diary.last(), "deactivated node");
    EXPECT_TRUE(node);
    EXPECT_THAT(Scene::FindAll<Witness>(), IsEmpty());
    game.StepFrame();
    EXPECT_FALSE(node);
}

TEST(Placement, AnchorsCountUpwardsAndTheWorldIsInScreenPixels) {
    TestGame game({1000, 1520}); // Half a pixel to the unit, and wider than the reference.
    game.ShowScene(R"(
        Node { objectName: "corner"; width: 100; height: 40; anchorPreset: AnchorPresets.TopRight
               pivot: Qt.point(1, 1); anchoredPosition: Qt.point(-20, -60) }
        Node { objectName: "zoomed"; width: 400; height: 400; scale: 2; anchorPreset: AnchorPresets.MiddleCenter }
        SafeArea { objectName: "safe"; conformX: false })");
    auto* corner = qobject_cast<Node*>(game.Find("corner"));

    EXPECT_EQ(Scene::Root()->size(), QSizeF(2000, 3040));
    // In units the pivot lies at (2000 - 20, 3040 - 60) = (1980, 2980). It is the top right
    // corner, so the rectangle starts at (1880, 2940), and halving gives (940, 1470) with a size
    // of 50 by 20.
    EXPECT_EQ(Scene::WorldRect(corner), QRectF(940, 1470, 50, 20));

    corner->MoveUnder(game.Find("zoomed"));
    // The new parent has another place and twice the scale, yet the pivot stays at (1980, 2980) /
    // 2.
    EXPECT_EQ(corner->WorldPosition(), QPointF(990, 1490));

    Stage::Current().SetSafeAreaInsets({30, 76, 30, 19});
    // The insets are left, top, right, bottom. Heights count upwards, so the area starts at the
    // bottom inset of 19 and is 1520 - 76 - 19 = 1425 high; conformX is off, so the sides are
    // ignored.
    EXPECT_EQ(Scene::WorldRect(game.Find("safe")).toRect(), QRect(0, 19, 1000, 1425));
}

TEST_F(NodeTest, AnErrorInAWiredHandlerIsLoggedAndTheGameGoesOn) {
    game.ShowScene(R"(
        AudioManager {}
        CustomClickAnimation { id: button; objectName: "button"; width: 200; height: 200
                               clickEvent: Call { target: button; handler: "Misspelt" } })");
    game.Tap("button");
    game.Tap("button");
    // The second entry proves that the first error did not stop input from being handled.
    EXPECT_EQ(game.log.Take("has no handler Misspelt"), 2);
}

TEST(Event, CallsLiveHandlersInOrderOncePerSubscription) {
    Event<int> event;
    QObject first;
    auto second = std::make_unique<QObject>();
    QString calls;
    event.Subscribe(&first, [&](int value) { calls += "a" + QString::number(value); });
    event.Subscribe(second.get(), [&] { calls += "b"; });
    // Shares its receiver with the first handler, so removing it must go by subscription and not
    // by receiver.
    const auto third = event.Subscribe(&first, [&] { calls += "c"; });

    event.Raise(1);
    event.Unsubscribe(third);
    // Removing the same subscription again must change nothing.
    event.Unsubscribe(third);
    event.Raise(2);
    second.reset();
    event.Raise(3);
    // Split by round this reads a1 b c, then a2 b, then a3: the third handler was unsubscribed and
    // the second one went with its receiver.
    EXPECT_EQ(calls, "a1bca2ba3");
}

} // namespace
