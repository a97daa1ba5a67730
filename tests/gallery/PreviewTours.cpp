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
    game.QuickTap("nextTemplate");
    game.Wait(0.3);
    game.Capture("submission-template-sliding");
    game.Wait(1);
    game.Tap("numbersTab");
    game.Type("firstNumber", "12");
    game.Type("secondNumber", "7");
    game.Type("result", "19");
    game.Capture("submission-numbers");
    game.Tap("descriptionTab");
    game.Type("puzzleName", "Twelve and seven");
    game.Capture("submission-description");
    game.Tap("submitTab");
    game.Capture("submission-send");
}
