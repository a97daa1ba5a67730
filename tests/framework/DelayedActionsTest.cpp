/*
 * Checks actions that run after a wait or once a condition holds. Each action notes its name in a
 * list, and the tests compare that list after moving the clock by hand. The owner node serves as
 * cancel object, and its state decides whether a waiting action still runs.
 */
#include "framework/utility/DelayedActions.h"

#include "support/GameTest.h"

namespace {

using namespace DelayedActions;

class DelayedActionsTest : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene(R"(Node { objectName: "owner" })");
        owner = qobject_cast<Node*>(game.Find("owner"));
    }

    Action Note(const QString& name) {
        // The name is copied into the action, because the action runs long after this call has
        // returned.
        return [this, name] { ran.append(name); };
    }

    Node* owner = nullptr;
    QStringList ran;
};

TEST_F(DelayedActionsTest, NothingRunsInsideTheCallAndEverythingRunsOnce) {
    bool isReady = false;
    DelayAction(Note("no delay"), 0);
    DelayUntilFalse(Note("already false"), [] { return false; });
    DelayUntilTrue(Note("ready"), [&] { return isReady; });
    // Even a zero delay and a condition that already holds wait for a later frame, so callers can
    // finish their own work first.
    EXPECT_THAT(ran, IsEmpty());

    game.StepFrame();
    game.Wait(1);
    // The extra second would reveal an action that stays in the list and runs again.
    EXPECT_THAT(ran, ElementsAre("no delay", "already false"));

    isReady = true;
    game.Wait(1);
    EXPECT_THAT(ran, ElementsAre("no delay", "already false", "ready"));
}

TEST_F(DelayedActionsTest, APauseCountsInRealTimeButNotInGameTime) {
    DelayAction(Note("game"), 5);
    DelayRealtimeAction(Note("real"), 5);
    game.Wait(1);
    game.SetPaused(true);
    game.Wait(600);
    game.SetPaused(false);

    // Game time stands at 1 + 3.8 = 4.8 seconds, just short of 5, since the 600 paused seconds
    // count only for the real time wait. The last 0.2 seconds complete it.
    game.Wait(3.8);
    EXPECT_THAT(ran, ElementsAre("real"));
    game.Wait(0.2);
    EXPECT_THAT(ran, ElementsAre("real", "game"));
}

TEST_F(DelayedActionsTest, TheLoopSleepsThroughAWaitAndCountsFromItsStart) {
    // Lets the clock run well ahead first, so that a wait measured from anything but its own start
    // would come out wrong.
    game.Wait(100);
    DelayAction(Note("due"), 30);
    const Seconds start = game.clock.Elapsed();
    game.StepFrame();
    game.StepFrame();

    EXPECT_THAT(ran, ElementsAre("due"));
    // Two frames cover all 30 seconds: the loop goes straight to the moment when the action is due
    // and does not tick through the wait.
    EXPECT_NEAR(game.clock.Elapsed() - start, 30, 1e-3);
    EXPECT_FALSE(game.clock.IsAlarmSet());
}

// The owner is hidden from 0 to 1.5 seconds and destroyed at 2.5. Of the waits begun while it was
// active, the one ending at 1 finds it hidden, the one ending at 2 finds it shown and runs, and
// the one ending at 3 finds it gone.
TEST_F(DelayedActionsTest, TheCancelObjectCountsAtTheStartAndAtTheEndOfTheWait) {
    DelayAction(Note("hidden at the end"), 1, owner);
    DelayAction(Note("hidden only in between"), 2, owner);
    DelayAction(Note("destroyed"), 3, owner);
    owner->SetActive(false);
    // This wait also ends at 2 seconds, when the owner is visible again, but it was refused at the
    // start.
    DelayAction(Note("hidden at the start"), 2, owner);
    DelayUntilTrue(
        Note("hidden before the first test"),
        [this] {
            // The word must be missing from the list in the end: with a hidden owner not even the
            // condition is asked.
            ran.append("tested");
            return true;
        },
        owner);

    game.Wait(1.5);
    owner->SetActive(true);
    game.Wait(1);
    Scene::Destroy(owner);
    game.Wait(1);
    EXPECT_THAT(ran, ElementsAre("hidden only in between"));
}

TEST_F(DelayedActionsTest, AFailingActionIsLoggedAndDroppedAlone) {
    // An empty action throws when it is called. The error is logged once, and the action due at
    // the same moment still runs.
    DelayAction({}, 0);
    DelayAction(Note("next"), 0);
    game.Wait(1);
    EXPECT_EQ(game.log.Take("Uncaught exception"), 1);
    EXPECT_THAT(ran, ElementsAre("next"));
}

} // namespace
