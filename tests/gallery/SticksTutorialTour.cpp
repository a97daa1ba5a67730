#include "gallery/Gallery.h"

// The Sticks tutorial as a newcomer finds it: the hint under way, and the stick held over its place.
TOUR(SticksTutorial) {
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::Sticks);
    // A stick let go where it was taken starts the hint afresh, so that the picture shows it half-way.
    game.QuickTap("tutorialStick");
    game.Wait(0.3 + 0.35);
    game.Capture("tutorial-sticks-1");

    game.Press(game.CenterOf("tutorialStick"));
    game.GlideTo(game.CenterOf("tutorialPlace") - QPointF(0, 200));
    game.Capture("tutorial-sticks-2");
    game.Release();
    game.Wait(0.1);
    game.Capture("tutorial-sticks-3");
}

// The button behind which a category without a tutorial keeps only its how-to.
TOUR(RemakeTutorialWithoutTutorial) {
    game.StartLevel(PuzzleCategory::Calculation);
    game.Tap("tutorialButton");
    game.Capture("remake-tutorial-calculation");
}

// Both tutorials under another theme colour: what the player touches takes it.
TOUR(TutorialsInCoral) {
    game.OpenFromMenu("menuColors");
    game.Tap("swatchCoral");
    game.Tap("swatchCoral");
    game.Tap("backArrow");
    game.ForgetTutorials();
    game.Restart();

    game.StartLevel(PuzzleCategory::Sticks);
    game.Press(game.CenterOf("tutorialStick"));
    game.GlideTo(game.CenterOf("tutorialPlace") - QPointF(0, 200));
    game.Capture("tutorial-sticks-coral");
    game.Release();
    game.Wait(TestGame::ReactionTime);

    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::InteractiveCalculation);
    game.Tap("tutorialFive");
    game.Tap("tutorialPlus");
    game.Capture("tutorial-interactive-coral");
}
