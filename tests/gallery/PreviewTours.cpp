/*
 * Visits the multiplayer search and then the form for submitting a puzzle, going through its steps
 * in order with each template.
 */
#include "gallery/Gallery.h"

TOUR(Previews) {
    game.Tap("menuButton");
    game.Capture("menu-previews");
    game.Tap("menuMultiplayer");
    game.Wait(6);
    game.CapturePage(PageName::MultiplayerSearch);
    game.Tap("stopSearch");
    game.Capture("multiplayer-stopped");
    game.Tap("backArrow");

    game.OpenFromMenu("menuSubmission");
    game.CapturePage(PageName::PuzzleGenerator);
    game.Tap("nextTemplate");
    game.Capture("submission-template-2");
    // The picture 0.3 seconds after the tap catches the templates in motion. The longer wait after
    // it lets them come to rest before the next tap.
    game.QuickTap("nextTemplate");
    game.Wait(0.3);
    game.Capture("submission-template-sliding");
    game.Wait(1);
    game.Tap("numbersTab");
    game.Type(game.FindAll("formNumber")[1], "12");
    game.Type(game.FindAll("formNumber")[4], "7");
    game.Capture("submission-numbers");
    const char* otherTemplates[]{"crossmath", "sticks", "interactive"};
    // Index 2 is left out because the two taps above already led to it. Each round counts its
    // steps from the first template, where the tab starts again, and index 3 takes the third name.
    for (int index : {0, 1, 3}) {
        game.Tap("templateTab");
        for (int step = 0; step < index; ++step) game.Tap("nextTemplate");
        game.Tap("nextStep");
        game.Capture(QString("submission-numbers-") + otherTemplates[index == 3 ? 2 : index]);
    }
    game.Tap("nextStep");
    game.Type("puzzleName", "Twelve and seven");
    game.Capture("submission-description");
    game.Tap("submitTab");
    game.Capture("submission-send");
}
