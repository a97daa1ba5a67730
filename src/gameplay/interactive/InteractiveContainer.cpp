/*
 * Turns two taps and an operator into a move. OnHexagonClicked picks the pair, TryPerformOperation
 * records the move and starts the flight, and the landing updates the tile and tells the manager.
 * canInteract stays false during flights and fades, so the record and the tiles cannot be changed
 * in between. The record is the source of truth, and SetData rebuilds the board from it.
 */
#include "gameplay/interactive/InteractiveContainer.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/services/AudioManager.h"
#include "framework/utility/ListExtensions.h"

namespace Motion = AnimationData::PlayPage;

void InteractiveContainer::Initialise(const Record& record, IInteractiveManager& owner) {
    manager = &owner;
    Tweens::Kill(this);
    // The first puzzle after a deactivation appears at once and takes input. A later one finds the
    // flag set, so the old board fades out before the new one fades in.
    canInteract = !std::exchange(fadeAnimationRequired, true);
    if (canInteract) {
        setOpacity(1);
        return SetData(record);
    }
    Tweens::Fade(this, 0, Motion::Duration, Motion::Ease).OnComplete([this, record] {
        SetData(record);
        Tweens::Fade(this, 1, Motion::Duration, Motion::Ease).OnComplete([this] { canInteract = true; });
    });
}

void InteractiveContainer::UndoMove() {
    if (!CanInteract()) return;
    if (puzzle->HistoryMoves().isEmpty()) {
        operationsManager->ResetOperations();
        return UnselectHexagons();
    }
    // Undoes strictly from the newest move back, as each stored value is only right for the
    // position just before its move.
    const InteractiveHistoryMove move = puzzle->HistoryMoves().takeLast();
    hexagons[move.firstHexagonIndex]->UndoMove();
    hexagons[move.secondHexagonIndex]->SetValue(move.secondHexagonInitialValue);
}

void InteractiveContainer::OnCreated() {
    // This order ties the tiles to NumericalEntries and to the indices stored in the moves, so it
    // must stay the same for saved moves to fit.
    hexagons = Scene::FindAll<Hexagon>(this);
    for (Hexagon* hexagon : hexagons) {
        hexagon->onClick.Subscribe(this, [this, hexagon] { OnHexagonClicked(hexagon); });
    }
}

void InteractiveContainer::OnDeactivated() {
    Tweens::Kill(this);
    // Nothing of this puzzle may show if the next one fails to load.
    setOpacity(0);
    canInteract = false;
    fadeAnimationRequired = false;
}

void InteractiveContainer::SetData(const Record& record) {
    puzzle = record;
    operationsManager->ResetOperations();
    Graphic::SetText(targetText, puzzle->TargetNumber());
    // Needs an entry for every tile. Initialise also brings back tiles that the previous puzzle
    // had hidden.
    for (qsizetype i = 0; i < hexagons.size(); ++i) hexagons[i]->Initialise(puzzle->NumericalEntries()[i]);

    // Replayed oldest first, so a tile that took several results ends with the latest.
    for (const InteractiveHistoryMove& move : puzzle->HistoryMoves()) {
        hexagons[move.firstHexagonIndex]->SetActive(false);
        hexagons[move.secondHexagonIndex]->SetValue(move.secondHexagonUpdatedValue);
    }
}

void InteractiveContainer::OnHexagonClicked(Hexagon* hexagon) {
    if (!CanInteract()) return;
    GiveTouchFeedback();

    Hexagon* selected = ListExtensions::FirstWith(hexagons, &Hexagon::IsSelected, true);
    const std::optional<MathOperation> operation = operationsManager->SelectedOperation();
    if (hexagon == selected) {
        hexagon->SetSelected(false);
    } else if (!selected || !operation) {
        // No complete pair yet: this tile becomes the only selected one, and a chosen operator is
        // kept.
        UnselectHexagons();
        hexagon->SetSelected(true);
    } else if (TryPerformOperation(selected, *operation, hexagon)) {
        hexagon->SetSelected(true);
    } else {
        // A refused pair leaves the first tile and the operator selected, so another second tile
        // can be tried.
        hexagon->Shake();
    }
}

bool InteractiveContainer::TryPerformOperation(Hexagon* first, MathOperation operation, Hexagon* second) {
    const std::optional<qint64> result =
        InteractiveCalculationUtils::TryPerformOperation(operation, first->Value(), second->Value());
    if (!result) return false;

    canInteract = false;
    // Recorded before the flight, which leaving the page may cut short.
    puzzle->HistoryMoves().append({static_cast<int>(hexagons.indexOf(first)),
                                   static_cast<int>(hexagons.indexOf(second)), second->Value(), *result});
    first->MoveTo(second, [this, second, result] {
        second->UpdateValue(*result);
        operationsManager->ResetOperations();
        canInteract = true;
        // Told last, once the tile, the operators and canInteract are settled.
        manager->OnOperationPerformed();
    });
    return true;
}

void InteractiveContainer::UnselectHexagons() {
    for (Hexagon* hexagon : hexagons) hexagon->SetSelected(false);
}
