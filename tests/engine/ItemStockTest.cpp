/*
 * Checks a stock that makes QML items ahead of need, hands them out and takes them back. Each test
 * builds its stock on a hidden owner, takes items onto a visible board and looks at what is left
 * under the owner. Frames are stepped by hand, because items made ahead appear only as frames
 * pass.
 */
#include "engine/ItemStock.h"

#include "support/GameTest.h"

namespace {

class ItemStockTest : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene(R"(
            Item { objectName: "owner"; visible: false; property Component tile: Item {} }
            Item { objectName: "board" })");
        // The owner is hidden, as a page that is not shown.
        owner = Stage::Current().CurrentScene()->findChild<QQuickItem*>("owner");
        board = game.Find("board");
        tile = owner->property("tile").value<QQmlComponent*>();
    }

    /// What the stock holds, out of sight under its owner.
    QList<QQuickItem*> Held() const {
        // The stock keeps its items under a single child of the owner. Until that child exists
        // there is nothing to look into, and first() must not be called on an empty list.
        return owner->childItems().isEmpty() ? QList<QQuickItem*>{}
                                             : owner->childItems().first()->childItems();
    }

    // All three pointers belong to the scene that SetUp shows and are valid as long as it is.
    QQuickItem* owner = nullptr;
    QQuickItem* board = nullptr;
    QQmlComponent* tile = nullptr;
};

TEST_F(ItemStockTest, ItemsAreMadeAShareAFrameUnderAHiddenOwnerAndServeBeforeNewOnes) {
    ItemStock stock(*owner);
    // Three items over two frames come as 2 and then 1; the third frame below must add none.
    stock.MakeAhead({{tile, 3}}, 2);
    EXPECT_THAT(Held(), IsEmpty()) << "nothing is made in the call";
    game.StepFrame();
    EXPECT_EQ(Held().size(), 2);
    game.StepFrame();
    game.StepFrame();
    const QList<QQuickItem*> made = Held();
    ASSERT_EQ(made.size(), 3) << "all in the frames given, and no more";

    auto* taken = stock.Take<QQuickItem>(tile, board);
    EXPECT_TRUE(made.contains(taken));
    EXPECT_EQ(taken->parentItem(), board);
    EXPECT_TRUE(taken->isVisible());
    // Two of these three calls empty the stock and the third finds nothing there. With the item
    // taken earlier the board ends up with four.
    for (int more = 0; more < 3; ++more) stock.Take<QQuickItem>(tile, board);
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_EQ(board->childItems().size(), 4) << "the last one is made at once";

    stock.PutAside(tile, taken);
    EXPECT_THAT(Held(), ElementsAre(taken));
    EXPECT_FALSE(taken->isVisible());
    // One item was put aside already, so a request for two makes just one more.
    stock.MakeAhead({{tile, 2}}, 1);
    game.StepFrame();
    EXPECT_EQ(Held().size(), 2) << "only what the stock lacks is made";
}

TEST_F(ItemStockTest, AnItemOnItsWayOutIsNotKeptToServeAgain) {
    ItemStock stock(*owner);
    // A QPointer turns null when its object is deleted, which the last line relies on.
    const QPointer doomed = stock.Take<QQuickItem>(tile, board);
    Scene::Destroy(doomed);
    stock.PutAside(tile, doomed);
    // This has to come before the next frame: the doomed item is still alive here, so the stock
    // could have handed it out.
    EXPECT_NE(stock.Take<QQuickItem>(tile, board), doomed);
    game.StepFrame();
    EXPECT_FALSE(doomed);
}

TEST_F(ItemStockTest, AnUndrawnStockKeepsItsItemsOutOfTheWindowUntilTaken) {
    ItemStock stock(*owner, ItemStock::Keeping::Undrawn);
    stock.MakeAhead({{tile, 1}}, 1);
    game.StepFrame();
    auto* taken = stock.Take<QQuickItem>(tile, board);
    EXPECT_EQ(taken->window(), board->window());
    stock.PutAside(tile, taken);
    // An item without a window is in no scene at all, which goes further than being invisible
    // under a hidden owner.
    EXPECT_EQ(taken->window(), nullptr);
    EXPECT_FALSE(taken->isVisible());
    EXPECT_EQ(stock.Take<QQuickItem>(tile, board), taken);
}

} // namespace
