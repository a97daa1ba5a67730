#include "support/CrossMathPlayer.h"

#include "gameplay/crossmath/CrossMathPocket.h"

namespace {

/// The one that is being played.
template <class T>
T* Shown() {
    for (T* each : Scene::FindAll<T>()) {
        if (each->IsActive()) return each;
    }
    throw std::runtime_error("CrossMath is not on screen");
}

} // namespace

void SolveCrossMath(TestGame& game) {
    bool drags = true;
    const QList<CrossMathCell*> tiles = PocketTiles();
    for (const QPointer<CrossMathCell>& tile : QList<QPointer<CrossMathCell>>(tiles.begin(), tiles.end())) {
        // Tiles that were put down before can finish the puzzle while others are still in the pocket.
        if (!tile) break;
        if (std::exchange(drags, !drags)) {
            DragTile(game, tile, tile->Data().CorrectIndex());
        } else {
            game.Tap(SlotAt(tile->Data().CorrectIndex()));
            game.Tap(tile);
        }
    }
    game.Wait(TestGame::ReactionTime);
}

QList<CrossMathCell*> PocketTiles() {
    QList<CrossMathCell*> tiles = Scene::FindAll<CrossMathCell>(Shown<CrossMathPocket>());
    // The pocket also keeps tiles out of sight for its next filling, some of them not dealt any number yet.
    tiles.removeIf(std::not_fn(&TestGame::IsOnScreen));
    std::ranges::sort(tiles, {}, [](const CrossMathCell* tile) { return std::pair(tile->y(), tile->x()); });
    return tiles;
}

CrossMathCellContainer* SlotAt(QPoint position) {
    return Shown<CrossMathBoard>()->ContainerByPosition(position);
}

void HoldTileOver(TestGame& game, const CrossMathCell* tile, QPoint position) {
    const QPointF finger = TestGame::CenterOf(tile);
    game.Press(finger);
    const QPointF lift = TestGame::CenterOf(tile) - finger;
    game.GlideTo(TestGame::CenterOf(SlotAt(position)) - lift);
}

void DragTile(TestGame& game, const CrossMathCell* tile, QPoint position) {
    HoldTileOver(game, tile, position);
    game.Release();
    game.Wait(TestGame::ReactionTime);
}
