/*
 * Opens and closes popups through the manager and by taps, stepping the clock through their
 * animations. The scene holds one popup that is kept when closed, one that is destroyed and leaves
 * the timer alone, and one with a three-page carousel. Between them they cover refused requests,
 * the order of callbacks, the shielding of what lies behind, and how the timer is switched while
 * popups overlap.
 */
#include "framework/GlobalEvents.h"
#include "shell/popups/PopupManager.h"
#include "support/GameTest.h"

namespace {

class Popups : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene(R"(
            AudioManager {}
            PopupManager {
                anchors.fill: parent
                PopupTemplate { popupName: Popup.Language; PopupData { PopupBody { objectName: "kept" } PopupClose {} } }
                PopupTemplate {
                    popupName: Popup.RateUs
                    PopupData { canBeDestroyed: true; canStartStopTimer: false; PopupBody { objectName: "fleeting" } }
                }
                PopupTemplate {
                    popupName: Popup.RemakeTutorial
                    PopupData {
                        PopupBody {
                            PuzzleTutorialPopup {
                                width: parent.width; height: frame.height
                                backButton: frame.backButton; continueButtons: frame.continueButton; scrollDots: frame.dots
                                HowToFrame {
                                    id: frame
                                    HowToPage { objectName: "howTo"; text: "one" }
                                    HowToPage { objectName: "howTo"; text: "two" }
                                    HowToPage { objectName: "howTo"; text: "three" }
                                }
                            }
                        }
                    }
                }
            })");
        // Subscribed after the scene is shown, so `toggles` starts empty and holds only what the
        // popups of the test cause.
        GlobalEvents::GamePlay::OnTimerToggled.Subscribe(&timerListener,
                                                         [this](bool isOn) { toggles << isOn; });
    }

    static PopupManager& Manager() { return PopupManager::Instance(); }

    // Waits out the opening animation, because the manager refuses other requests while it runs.
    // The result of the request is dropped, so a refusal shows only in later expectations.
    void Open(Popup popup) {
        Manager().TryOpen(popup);
        game.Wait(0.3);
    }

    /// How the puzzle timer was switched, true for on, since the scene was shown.
    QList<bool> toggles;
    // Declared after `toggles` and so destroyed before it, as the subscribed function writes to
    // that list.
    QObject timerListener;
};

TEST_F(Popups, OnlyOneAnimatesAtATimeAndRefusedRequestsLeaveNoTrace) {
    QStringList callbacks;
    EXPECT_FALSE(Manager().TryOpen(Popup::NeedHelp)) << "it has no template";
    EXPECT_FALSE(Manager().TryClose(Popup::Language));
    EXPECT_TRUE(Manager().TryOpen(Popup::Language, [&] { callbacks << "opened"; }));
    // The popup starts 245 from its resting place at 1520, which it reaches once the animation is
    // over.
    EXPECT_EQ(game.CenterOf("kept").y(), 1520 + 245);

    game.Wait(0.25);
    // At 0.25 seconds the popup is still moving, so neither this request nor the tap on the close
    // button takes effect, and the refused callback must not run later either.
    EXPECT_FALSE(Manager().TryOpen(Popup::RateUs, [&] { callbacks << "refused"; }));
    game.Tap("closePopup");
    EXPECT_EQ(game.CenterOf("kept").y(), 1520);
    // Now nothing moves; this one is refused because the popup is open already.
    EXPECT_FALSE(Manager().TryOpen(Popup::Language));
    EXPECT_THAT(callbacks, ElementsAre("opened"));

    game.Tap("closePopup");
    EXPECT_FALSE(game.IsOpen(Popup::Language));
}

TEST_F(Popups, AnOpenPopupPausesTheTimerAndIsKeptUnlessItSaysOtherwise) {
    Open(Popup::Language);
    Open(Popup::RateUs);
    // These pointers turn null when their item is deleted, which tells a destroyed popup from one
    // that is merely hidden.
    const QPointer kept = game.Find("kept");
    const QPointer fleeting = game.Find("fleeting");
    game.Tap("closePopup");
    EXPECT_TRUE(game.IsOpen(Popup::Language)) << "the popup in front shields it";

    // The second closing starts from the callback of the first, so the two animations run one
    // after the other: at 0.55 seconds the timer is still off, at 0.65 it is on.
    Manager().TryClose(Popup::RateUs, [] { Manager().TryClose(Popup::Language); });
    game.Wait(0.55);
    EXPECT_THAT(toggles, ElementsAre(false));
    game.Wait(0.1);
    EXPECT_THAT(toggles, ElementsAre(false, true));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(fleeting);
    // A popup destroyed on closing can be opened again.
    EXPECT_TRUE(Manager().TryOpen(Popup::RateUs));
}

TEST_F(Popups, TheTimerStaysPausedUntilTheLastPopupThatPausesItHasClosed) {
    Open(Popup::Language);
    Open(Popup::RemakeTutorial);
    // Each of the two popups switched the timer off when it opened. Closing the front one adds no
    // entry, as the other still needs the pause.
    Manager().TryClose(Popup::RemakeTutorial);
    game.Wait(0.3);
    EXPECT_THAT(toggles, ElementsAre(false, false)) << "the list behind still pauses it";
    game.Tap("closePopup");
    EXPECT_THAT(toggles, ElementsAre(false, false, true));
}

TEST_F(Popups, AHowToCarouselTurnsOnePageAtATimeAndStopsAtItsEnds) {
    Open(Popup::RemakeTutorial);
    // There is no page before the first, so this changes nothing. Of the two continue taps that
    // follow, the second falls into the turn started by the first and is ignored, hence "two" and
    // not "three".
    game.Tap("howToBack");
    game.QuickTap("howToContinue");
    game.Tap("howToContinue");
    EXPECT_EQ(game.TextOf("howTo"), "two");
    EXPECT_EQ(game.Find("selectedDot")->parentItem()->objectName(), "Index_1");

    game.Tap("howToContinue");
    game.Tap("howToContinue");
    EXPECT_EQ(game.TextOf("howTo"), "three");
    game.Tap("howToBack");
    EXPECT_EQ(game.TextOf("howTo"), "two");
}

} // namespace
