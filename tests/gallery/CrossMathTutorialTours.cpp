#include "gallery/Gallery.h"

// Each panel of the CrossMath tutorial, with its hand on the way, as a newcomer meets it before a first
// puzzle.
TOUR(CrossMathTutorial) {
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::CrossMath);
    game.Wait(0.6);
    game.Capture("tutorial-crossmath-1");

    game.Tap(game.Find("tutorialFirstGap"));
    game.Capture("tutorial-crossmath-2");
    game.Tap(game.Find("tutorialTapTile"));
    game.Wait(0.6);
    game.Capture("tutorial-crossmath-3");

    game.Press(game.CenterOf("tutorialDragTile"));
    game.GlideTo(game.CenterOf("tutorialSecondGap"));
    game.Capture("tutorial-crossmath-4");
    game.Release();
    game.Wait(2.2);
    game.Capture("tutorial-crossmath-5");
}
