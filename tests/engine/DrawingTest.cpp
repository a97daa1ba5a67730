/*
 * Checks when a drawing is painted and how large its texture is. A test puts sketches into the
 * scene, renders whole frames on demand and compares the paint counters, so a missing paint and a
 * needless one both fail. The last test renders nothing and only compares texture sizes.
 */
#include "engine/Drawing.h"

#include "support/GameTest.h"

namespace {

/// Counts how often it is painted.
class Sketch : public Drawing {
public:
    using Drawing::Drawing;
    void paint(QPainter*) override { ++paints; }

    int paints = 0;
};

class DrawingTest : public GameTest {
protected:
    /// The harness draws no frames of its own.
    static void Render() { Stage::Current().Window().grabWindow(); }
};

TEST_F(DrawingTest, AHiddenDrawingIsPaintedOnlyOnceItIsShown) {
    game.ShowScene();
    auto* folder = new QQuickItem(Scene::Root());
    folder->setVisible(false);
    // This sketch is not hidden itself; only its parent is. That case has to count as hidden too.
    auto* inFolder = new Sketch(folder);
    auto* hidden = new Sketch(Scene::Root());
    hidden->setVisible(false);
    auto* shown = new Sketch(Scene::Root());
    for (Sketch* sketch : {inFolder, hidden, shown}) sketch->setSize({40, 40});
    Render();
    EXPECT_EQ(shown->paints, 1);
    EXPECT_EQ(inFolder->paints, 0);
    EXPECT_EQ(hidden->paints, 0);

    folder->setVisible(true);
    hidden->setVisible(true);
    Render();
    EXPECT_EQ(inFolder->paints, 1);
    EXPECT_EQ(hidden->paints, 1);
    // Two frames were rendered, yet an unchanged drawing keeps its one paint.
    EXPECT_EQ(shown->paints, 1);
}

TEST_F(DrawingTest, ADrawingThatLeavesTheWindowAndComesBackIsPaintedAgain) {
    game.ShowScene();
    auto* sketch = new Sketch(Scene::Root());
    sketch->setSize({40, 40});
    Render();
    // Out of the window, it loses its texture.
    sketch->setParentItem(nullptr);
    // The frame in between lets the removal take effect before the sketch returns. It adds no
    // paint, so the total of 2 is one before leaving and one after coming back.
    Render();
    sketch->setParentItem(Scene::Root());
    Render();
    EXPECT_EQ(sketch->paints, 2);
}

TEST_F(DrawingTest, ASoftDrawingIsPaintedWithTheShareOfPixelsThatItsDetailSays) {
    game.ShowScene();
    auto* fine = new Sketch(Scene::Root());
    auto* soft = new Sketch(Scene::Root());
    soft->setProperty("detail", 0.25);
    for (Sketch* sketch : {fine, soft}) sketch->setSize({400, 200});
    // The detail applies to each side, so 0.25 gives a quarter of the width and a quarter of the
    // height.
    EXPECT_EQ(soft->TextureSize(), fine->TextureSize() / 4);
    // Two empty sizes would also pass the comparison above, so the full size must be more than
    // nothing.
    EXPECT_GT(fine->TextureSize().width(), 0);
}

} // namespace
