/*
 * Plays the tutorial by tapping wherever its hand points, with pictures between the taps, and then
 * plays its beginning again under another colour. The taps carry the progress, so their number
 * before a picture decides what it shows.
 */
#include "gallery/Gallery.h"

namespace {

void FollowHand(Gallery& game, int taps = 1) {
    for (int tap = 0; tap < taps; ++tap) {
        // The target is asked for again on every tap, because the hand moves on after each one.
        game.Press(game.HandTarget());
        game.Release();
        // Time for the board to grow before the hand moves on.
        game.Wait(1.5);
    }
}

} // namespace

TOUR(NumbersSumTutorial) {
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::NumbersSum);
    game.Wait(0.6);
    game.Capture("tutorial-numberssum-1");

    FollowHand(game, 2);
    game.Capture("tutorial-numberssum-2");
    FollowHand(game);
    FollowHand(game);
    game.Capture("tutorial-numberssum-3");
    FollowHand(game, 3);
    game.Capture("tutorial-numberssum-4");
    FollowHand(game);
    FollowHand(game, 2);
    game.Capture("tutorial-numberssum-5");
    FollowHand(game, 3);
    game.Capture("tutorial-numberssum-6");
    FollowHand(game);
    // The last tap does without FollowHand, whose wait of 1.5 seconds would miss the moment 0.3
    // seconds in.
    game.Press(game.HandTarget());
    game.Release();
    game.Wait(0.3);
    game.Capture("tutorial-numberssum-7");

    // Under another theme colour, played again from the play page.
    game.WaitUntil([&] { return game.CurrentPage() == PageName::Play; });
    game.Restart();
    game.OpenFromMenu("menuColors");
    game.Tap("swatchCoral");
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::NumbersSum);
    game.Tap("resumeButton");
    game.Tap("tutorialButton");
    game.Tap("replayTutorial");
    // One tap further than the third picture above, which came after 2 + 1 + 1 taps.
    FollowHand(game, 5);
    game.Capture("tutorial-numberssum-coral");
}
