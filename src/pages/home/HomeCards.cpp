/*
 * Turns carousel positions into what the home page asks about: the card showing and the difficulty
 * chosen on it. Cards also keep their own description text, except those that promote another
 * game.
 */
#include "pages/home/HomeCards.h"

#include "engine/Graphic.h"
#include "framework/puzzle/GameManager.h"

PuzzleDifficulty DifficultyScroll::SelectedDifficulty() const {
    // The carousel's index is used directly on the found items, so their order must match the
    // carousel's.
    return Scene::FindAll<DifficultySelection>(carousel).at(carousel->CurrentIndex())->Difficulty();
}

std::optional<PuzzleDifficulty> PuzzleSelection::Difficulty() const {
    return difficultyScroll ? std::optional(difficultyScroll->SelectedDifficulty()) : std::nullopt;
}

void PuzzleSelection::OnCreated() {
    difficultyScroll = Scene::FindFirst<DifficultyScroll>(this);
    // A game against other players always lasts three minutes.
    if (!gameReference && gamePlayType == GamePlayType::Multiplayer) Graphic::SetText(description, "03:00");
}

void PuzzleSelection::OnActivated() {
    // Counted at each activation, so solving a puzzle shows on return, as in "12/40".
    if (gameReference || gamePlayType != GamePlayType::Level) return;
    const GameManager& game = GameManager::Instance();
    Graphic::SetText(description, QString("%1/%2")
                                      .arg(game.SolvedPuzzlesByCategory(puzzleCategory))
                                      .arg(game.TotalLevelByCategory(puzzleCategory)));
}

void ScrollPuzzles::Setup() {
    // SelectedPuzzle indexes this list, so it must be filled first.
    puzzles = Scene::FindAll<PuzzleSelection>(carousel);
    scrollDots->Initialise(static_cast<int>(puzzles.size()), carousel->CurrentIndex());
    carousel->onSelectionChanged.Subscribe(scrollDots, &ScrollDots::ChangeIndex);
}
