/*
 * Checks animations by their numbers at chosen moments. Every test starts a tween or a timeline on
 * one node, lets the game clock run and compares position, scale and the count of completions. The
 * clock belongs to the test, so the values can be worked out in advance from the ease and the time
 * passed.
 */
#include "engine/Tweens.h"
#include "framework/utility/DelayedActions.h"
#include "support/GameTest.h"

namespace {

class TweenTest : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene(
            R"(Node { objectName: "node"; width: 10; height: 10; anchoredPosition: Qt.point(0, 0) })");
        node = qobject_cast<Node*>(game.Find("node"));
        game.Wait(1);
    }

    double XAfter(Seconds wait) {
        game.Wait(wait);
        // Rounded to a tenth, so that small errors of floating point do not disturb the exact
        // comparisons.
        return std::round(node->AnchoredX() * 10) / 10;
    }

    Node* node = nullptr;
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndFollowsItsEase) {
    Tweens::MoveX(node, 200, 1, Ease::InCubic).SetDelay(0.5).OnComplete(count);
    game.Wait(0.25);
    // Set during the delay, so the tween has to read its first value when the delay ends. One
    // second after the call it is half way: 120 + 80 * 0.5³ = 130. Starting from 0 would give 25.
    node->SetAnchoredX(120);

    EXPECT_EQ(XAfter(0.75), 130);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(XAfter(0.5), 200);
    EXPECT_EQ(completions, 1);
    // With the tween finished nothing may keep the game loop awake.
    EXPECT_FALSE(game.clock.IsAlarmSet());
}

TEST_F(TweenTest, AWaitOfTheSameLengthSeesItFinished) {
    double seen = 0;
    // The wait is asked for before the tween and both end at 0.4 seconds. The action must still
    // see the final value and not the one from the frame before.
    DelayedActions::DelayAction([&] { seen = node->AnchoredX(); }, 0.4);
    Tweens::MoveX(node, 100, 0.4);
    game.Wait(0.4);
    EXPECT_EQ(seen, 100);
}

TEST_F(TweenTest, KilledOrOrphanedItStopsWithoutCompleting) {
    Tweens::MoveX(node, 100, 1, Ease::Linear).SetId(this).OnComplete(count);
    Tweens::Scale(node, 2, 1, Ease::Linear).OnComplete(count);
    game.Wait(0.25);
    // Only the move has this id. It stops at a quarter of its way, 25, while the scale goes on to
    // the middle, 1.5, before it is killed through the node.
    Tweens::KillById(this);
    game.Wait(0.25);
    Tweens::Kill(node);
    EXPECT_EQ(XAfter(1), 25);
    EXPECT_NEAR(node->scale(), 1.5, 1e-6);

    Tweens::Fade(node, 0, 1).OnComplete(count);
    // Nothing kills the fade by hand; it has to end with its node and without reporting
    // completion.
    Scene::Destroy(node);
    game.Wait(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AYoyoRunsEverySecondRoundBackwards) {
    Tweens::MoveX(node, 100, 1, Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    // A quarter of the way back from 100 is 75. Both rounds together count as one completion.
    EXPECT_EQ(XAfter(1.25), 75);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALoopingTimelineStartsEachRoundFromItsFirstValues) {
    // One round lasts 0.5 + 1 + 0.5 = 2 seconds, since the joined scale runs alongside the second
    // move. The samples fall at 0.25, 1.0 and 1.75 seconds: still waiting, half way to 100, and
    // half way from 100 to 300 with the scale half way from 1 to 3.
    Tweens::Timeline(node)
        .AppendInterval(0.5)
        .Append(Tweens::MoveX(node, 100, 1, Ease::Linear).OnComplete(count))
        .Append(Tweens::MoveX(node, 300, 0.5, Ease::Linear))
        .Join(Tweens::Scale(node, 3, 0.5, Ease::Linear))
        .SetLoops(Tween::Endless);

    for (int round = 1; round <= 3; ++round) {
        EXPECT_EQ(XAfter(0.25), 0);
        EXPECT_EQ(node->scale(), 1);
        EXPECT_EQ(XAfter(0.75), 50);
        EXPECT_EQ(XAfter(0.75), 200);
        EXPECT_NEAR(node->scale(), 2, 1e-6);
        // The callback sits on the first move and not on the timeline, so it counts once a round
        // even though the timeline itself has no end.
        EXPECT_EQ(completions, round);
        game.Wait(0.25);
    }
}

TEST_F(TweenTest, AShakeSwingsBothWaysWithinItsStrengthAndEndsWhereItBegan) {
    node->SetAnchoredX(40);
    Tweens::Shake(node, {17, 0}, 0.5);
    std::vector<double> path;
    while (game.clock.IsAlarmSet()) path.push_back(XAfter(1.0 / 60) - 40);

    // The inner bounds demand a swing of more than 5 to each side, so a shake that hardly moves
    // fails too.
    EXPECT_THAT(std::ranges::min(path), testing::AllOf(testing::Ge(-17), testing::Lt(-5)));
    EXPECT_THAT(std::ranges::max(path), testing::AllOf(testing::Le(17), testing::Gt(5)));
    EXPECT_EQ(path.back(), 0);
}

} // namespace
