/*
 * Follows the start of the game from the loading scene over the welcome page to Home, with waits
 * that land between the stages of the intro. Boot leaves the test to step through the loading
 * itself, while Launch is used where only the running game matters.
 */
#include "engine/Graphic.h"
#include "engine/SceneLoad.h"
#include "support/GameTest.h"

namespace {

using Launch = GameTest;

int FrameRate() { return FrameLoop::Current().TargetFrameRate(); }

TEST_F(Launch, GoesFromTheLoadingSceneThroughTheWelcomeIntroToAStillHomePage) {
    game.Boot();
    game.Wait(0.25);
    EXPECT_FALSE(game.IsShown("welcomeTitle"));
    game.Wait(0.15);
    EXPECT_EQ(game.log.Take("Play scene loaded!"), 1);
    EXPECT_TRUE(game.IsShown("loadingSquares"));
    EXPECT_FALSE(game.IsShown("welcomeButton"));

    game.Wait(0.9);
    EXPECT_FALSE(game.IsShown("loadingSquares"));
    game.QuickTap("welcomeButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Welcome) << "the title is still moving";
    EXPECT_EQ(FrameRate(), 60);

    game.Wait(0.7);
    EXPECT_EQ(game.CenterOf("welcomeTitle"), QPointF(720, 3040 - 550));
    EXPECT_EQ(FrameRate(), 30);
    EXPECT_EQ(game.TextOf("welcomeButton"), "Get started");
    game.Tap("welcomeButton");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    EXPECT_THAT(Reported("NewPage"), ElementsAre(QVariantMap{{"PageName", "Home"}}));
    const Seconds start = game.clock.Elapsed();
    for (int frame = 0; frame < 10; ++frame) game.StepFrame();
    // Ten frames at 30 a second would take a third of a second. Here they must span over 40
    // seconds, more than 4 for each on average.
    EXPECT_GT(game.clock.Elapsed() - start, 40) << "a still page wakes only to keep its ads loaded";

    game.Quit();
    game.Boot();
    game.Wait(2);
    // The greeting differs from the first start, which read "Get started".
    EXPECT_EQ(game.TextOf("welcomeButton"), "Play");
}

TEST_F(Launch, TheLoadingSquaresTakeTheSavedColourOnceTheGameIsLoaded) {
    game.Launch();
    game.OpenFromMenu("menuColors");
    game.Tap("swatchCoral");
    game.Quit();

    game.Boot();
    game.WaitUntil([this] { return game.IsShown("welcomeTitle"); });
    game.StepFrame();
    ASSERT_TRUE(game.IsShown("loadingSquares"));
    QList<QRgb> colours;
    for (QQuickItem* square : Scene::ChildrenOf(game.Find("loadingSquares"))) {
        // rgb() leaves out the alpha, so a square in the middle of a fade still compares equal.
        if (Graphic::HasTag(square, "MainColor")) colours << Graphic::ColorOf(square).rgb();
    }
    const QRgb coral = QColor(255, 122, 102).rgb();
    EXPECT_THAT(colours, ElementsAre(coral, coral, coral, coral));
}

TEST_F(Launch, ASceneThatCannotBeLoadedSaysWhyAndLeavesTheRunningOne) {
    game.ShowScene(R"(Item { objectName: "running" })");
    SceneLoad load(Game::SceneAddress("Missing"));
    game.WaitUntil([&] { return load.IsDone(); });

    EXPECT_TRUE(load.Error().contains("Missing.qml"));
    // A failed load is done as well, so IsDone alone does not mean that the scene can be
    // activated.
    EXPECT_THROW(load.Activate(), std::runtime_error);
    EXPECT_TRUE(game.IsShown("running"));
}

} // namespace
