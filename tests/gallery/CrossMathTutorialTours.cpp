#include "gallery/Gallery.h"
#include "pages/colors/ColorEntry.h"

namespace {

/// Plays the tutorial's first panel, and takes a picture at each step.
void PlayFirstPanel(Gallery& game, const QString& prefix) {
    game.Wait(0.6);
    game.Capture(prefix + "1");
    game.Tap("tutorialFirstGap");
    game.Capture(prefix + "2");
    game.QuickTap("tutorialTapTile");
    // The faded copy on its way to the gap.
    game.Wait(0.8);
    game.Capture(prefix + "3");

    // The tile rides above the finger, by as much as in the game.
    game.Press(game.CenterOf("tutorialDragTile"));
    game.GlideTo(game.CenterOf("tutorialSecondGap") - QPointF(0, 200));
    game.Capture(prefix + "4");
    game.Release();
    game.Wait(0.4);
    game.Capture(prefix + "5");
    game.Wait(2.2);
    game.Capture(prefix + "6");
}

} // namespace

// Each panel of the CrossMath tutorial as a newcomer meets it before a first puzzle, and again under another
// colour, asked for from the play page.
TOUR(CrossMathTutorial) {
    game.ForgetTutorials();
    game.Restart();
    game.StartLevel(PuzzleCategory::CrossMath);
    PlayFirstPanel(game, "tutorial-crossmath-");
    game.Tap("tutorialGotIt");
    game.Wait(1);

    game.Tap("backArrow");
    game.OpenFromMenu("menuColors");
    game.Tap(Scene::FindAll<ColorEntry>().value(5));
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::CrossMath);
    game.Tap("resumeButton");
    game.Tap("tutorialButton");
    game.CapturePopup(Popup::RemakeTutorial);
    game.Tap("replayTutorial");
    PlayFirstPanel(game, "tutorial-crossmath-again-");
}
