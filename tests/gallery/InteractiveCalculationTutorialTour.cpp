/*
 * Makes the game forget its tutorials and restarts it, so that the first level opens with one,
 * then plays it by tapping named tiles. The waits choose the moment of each picture, some shortly
 * after a tap and some once the panel has moved on.
 */
#include "gallery/Gallery.h"

// The InteractiveCalculation tutorial mid-way through each of its panels.
TOUR(InteractiveCalculationTutorial) {
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::InteractiveCalculation);
    game.Wait(0.5);
    game.Capture("tutorial-interactive-1");
    game.Tap("tutorialFive");
    game.Wait(0.5);
    game.Capture("tutorial-interactive-2");
    game.Tap("tutorialPlus");
    game.QuickTap("tutorialSeven");
    game.Wait(0.4);
    game.Capture("tutorial-interactive-3");
    game.Wait(2);
    game.Capture("tutorial-interactive-4");
    game.Tap("tutorialThree");
    game.Tap("tutorialTimes");
    game.Wait(0.5);
    game.Capture("tutorial-interactive-5");
    game.QuickTap("tutorialTwelve");
    game.Wait(0.5);
    game.Capture("tutorial-interactive-6");
}
