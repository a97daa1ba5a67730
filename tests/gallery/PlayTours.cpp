/*
 * Takes pictures of the puzzles partly played, along with their how-to popups, help and the pages
 * around them. The moves come from the helpers and from the loaded puzzle's own data, not from
 * fixed positions, so they suit whichever puzzle is open.
 */
#include "framework/puzzle/LevelAssets.h"
#include "gallery/Gallery.h"
#include "gameplay/numberssum/NumbersSumRules.h"
#include "gameplay/numerical/pictures/NumericalTemplatesContainer.h"
#include "support/CrossMathPlayer.h"
#include "support/InteractiveCalculationPlayer.h"
#include "support/NumbersSumPlayer.h"
#include "support/NumericalPlayer.h"
#include "support/SticksPlayer.h"

TOUR(Sticks) {
    game.StartLevel(PuzzleCategory::Sticks);
    game.Capture("play-Sticks-first");
    game.Tap("tutorialButton");
    game.CapturePopup(Popup::RemakeTutorial);
    game.Tap("howToContinue");
    game.Wait(0.2);
    game.Capture("how-to-Sticks-move");
    game.Tap("closePopup");

    game.RestartAtLevel(PuzzleCategory::Sticks, 100);
    game.StartLevel(PuzzleCategory::Sticks);
    MoveStick(game, SolvingMoves(game).first());
    game.Capture("play-Sticks");
}

TOUR(CrossMath) {
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Medium);
    // Kept from before the first drag, so that the indices below go on meaning the same tiles. The
    // tour needs at least five of them.
    const QList<CrossMathCell*> tiles = PocketTiles();
    for (CrossMathCell* tile : tiles.first(3)) DragTile(game, tile, tile->Data().CorrectIndex());
    // The fourth tile goes to the place of the fifth, so the picture has a misplaced tile next to
    // three right ones. The tap that follows selects the fourth tile's own slot, where nothing was
    // dropped.
    DragTile(game, tiles[3], tiles[4]->Data().CorrectIndex());
    game.Tap(SlotAt(tiles[3]->Data().CorrectIndex()));
    game.Capture("play-CrossMath");
    game.Tap("tutorialButton");
    game.Capture("how-to-CrossMath");
    game.Tap("howToContinue");
    game.Wait(0.2);
    game.Capture("how-to-CrossMath-hints");
    game.Tap("closePopup");
    game.Tap("backArrow");

    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Expert);
    game.Capture("play-CrossMath-Expert");
    game.Tap("zoomButton");
    game.Capture("play-CrossMath-zoomed");
}

TOUR(NumbersSum) {
    game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Medium);
    const auto& puzzle = game.Puzzle<NumbersSumPuzzleSo>();
    // Row 0 and column 1 cross in the column's first cell. Slicing it off keeps that digit from
    // being settled twice.
    SettleSumDigits(game, NumbersSumRules::Row(puzzle, 0) + NumbersSumRules::Column(puzzle, 1).sliced(1));
    // Leaves the row's first two digits alone and marks the others.
    for (const NumbersSumCellPtr& digit : NumbersSumRules::Row(puzzle, 3).sliced(2)) {
        MarkSumDigit(game, digit, NumbersSumCellDisplayStatus::Active);
    }
    game.Tap("hintButton");
    game.Capture("play-NumbersSum");
    game.Tap("tutorialButton");
    game.Capture("how-to-NumbersSum");
    game.Tap("closePopup");
    game.Tap("backArrow");

    game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Hard);
    // Asked for again, since the puzzle above belongs to the game that was just left. The slice
    // below drops the shared corner as before.
    const auto& six = game.Puzzle<NumbersSumPuzzleSo>();
    SettleSumDigits(game, NumbersSumRules::Row(six, 0) + NumbersSumRules::Column(six, 2).sliced(1));
    game.Capture("play-NumbersSum-Hard");
}

TOUR(InteractiveCalculation) {
    game.StartEndless(PuzzleCategory::InteractiveCalculation, PuzzleDifficulty::Hard);
    PlayCalculation(game, CalculationSolution().first());
    // A number and an operator without a second number leave a calculation half entered for the
    // picture.
    game.Tap(game.FindAll("hexagon").at(1));
    game.Tap("multiply");
    game.Capture("play-InteractiveCalculation");
    game.Tap("tutorialButton");
    game.Capture("how-to-InteractiveCalculation");
    game.Tap("closePopup");

    game.Tap("helpButton");
    game.CapturePopup(Popup::NeedHelp);
    game.Tap("hintOffer");
    // Goes back to the offers, so that the solution can be opened from the same popup.
    game.Tap("helpBack");
    game.Tap("solutionOffer");
    game.Capture("help-solution");
    game.Tap("closePopup");

    game.Tap("backArrow");
    // The puzzle was left unfinished, so playing again first asks whether to resume it.
    game.Tap("playButton");
    game.CapturePopup(Popup::ResumeGame);
}

TOUR(Numerical) {
    for (PuzzleCategory category : NumericalCategories) {
        game.StartLevel(category);
        TypeAnswer(game, "12");
        game.Capture("play-" + NameOf(category));
        game.Tap("backArrow");
    }
}

/// Each picture with the last level that uses it, whose numbers are among the longest.
TOUR(NumericalPictures) {
    std::map<PuzzleTemplate, std::shared_ptr<NumericalPuzzleSo>> levels;
    for (PuzzleCategory category : NumericalCategories) {
        for (int index = 0; index < LevelAssets::Count(category); ++index) {
            const auto level = LevelAssets::Load<NumericalPuzzleSo>(index, category);
            // A later level replaces an earlier one with the same template, also across
            // categories, which leaves one level per picture.
            levels[level->Template()] = level;
        }
    }

    game.StartLevel(PuzzleCategory::NumericalPatterns);
    for (const auto& [layout, level] : levels) {
        // Puts each level's picture into the page that is already open instead of starting the
        // level, so the rest of the page stays that of the first one.
        qobject_cast<NumericalTemplatesContainer*>(game.Find("pictures"))->Initialise(*level);
        game.Wait(Gallery::ReactionTime);
        game.Capture("picture-" + NameOf(layout));
    }
}

TOUR(AroundPlay) {
    game.RestartAtLevel(PuzzleCategory::Sticks, 32);
    game.StartLevel(PuzzleCategory::Sticks);
    game.Tap("levelButton");
    game.CapturePage(PageName::Level);
    game.Tap("backArrow");
    game.CapturePage(PageName::Play);
    game.Tap("skipButton");
    game.CapturePopup(Popup::SkipConfirmation);
    // Closed without skipping, so the level is still there to be solved.
    game.Tap("closePopup");
    SolveSticks(game);
    game.Wait(1);
    game.CapturePage(PageName::Win);
}
