/*
 * Fills the custom colours through the creator page, picks one of them, and shows how Home, a
 * puzzle and a popup look under it.
 */
#include "gallery/Gallery.h"
#include "pages/colors/ColorEntry.h"

TOUR(Colors) {
    game.OpenFromMenu("menuColors");
    game.Tap("createColorButton");
    game.CapturePage(PageName::ColorsCreator);

    game.Tap("colorModeButton");
    game.Type("hexField", "7a3cff");
    game.Type("alphaField", "60");
    game.Capture("colors-creator-hsv");
    game.Tap("saveColor");

    for (const char* hex : {"ff5fa2", "ffd60a", "2dd4bf", "b2e640", "8e8e93", "ffffff", "1e3a8a", "ff7a66"}) {
        game.Tap("createColorButton");
        game.Type("hexField", hex);
        game.Tap("saveColor");
    }
    // The search starts inside the custom list, so index 1 is its second entry and not the second
    // colour of the whole page.
    game.Tap(Scene::FindAll<ColorEntry>(game.Find("customColors")).at(1));
    game.Capture("colors-custom");

    game.Tap("backArrow");
    game.Capture("colors-home-custom");
    game.StartLevel(PuzzleCategory::CrossMath);
    game.Capture("colors-crossmath-custom");
    game.Tap("tutorialButton");
    game.Capture("colors-popup-custom");
}
