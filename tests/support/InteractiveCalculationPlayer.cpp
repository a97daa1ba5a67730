/*
 * Plays lines such as "12 x 5" as taps: each line is split at its spaces, the numbers are looked
 * up by the text on the tiles, and the operator by the name it maps to. Solving undoes the earlier
 * moves first, so that the lines are played from the puzzle's beginning.
 */
#include "support/InteractiveCalculationPlayer.h"

#include "gameplay/interactive/InteractiveCalculationSo.h"

namespace {

const QMap<QString, QString> OperatorNames{
    {"/", "divide"}, {"x", "multiply"}, {"-", "subtract"}, {"+", "add"}};

QQuickItem* TileShowing(const TestGame& game, const QString& number, const QQuickItem* except = nullptr) {
    for (QQuickItem* tile : game.FindAll("hexagon")) {
        if (tile != except && TestGame::TextOf(tile) == number) return tile;
    }
    throw std::runtime_error("No tile shows " + number.toStdString());
}

} // namespace

QStringList CalculationSolution() {
    return TestGame::Puzzle<InteractiveCalculationSo>().SolutionExplained().split('\n');
}

void BeginCalculation(TestGame& game, const QString& line) {
    const QStringList words = line.split(' ');
    const QQuickItem* first = TileShowing(game, words[0]);
    game.QuickTap(first);
    game.QuickTap(OperatorNames[words[1]]);
    // Leaving out the first tile matters when both numbers are equal: for "5 + 5" the search could
    // otherwise return the tile just tapped.
    game.QuickTap(TileShowing(game, words[2], first));
}

void PlayCalculation(TestGame& game, const QString& line) {
    BeginCalculation(game, line);
    game.Wait(TestGame::ReactionTime);
}

void SolveInteractiveCalculation(TestGame& game) {
    // One more than there are moves, which clears the selection.
    const qsizetype moves = TestGame::Puzzle<InteractiveCalculationSo>().HistoryMoves().size();
    // The count is read before the first tap, so three moves give four taps.
    for (qsizetype undo = 0; undo <= moves; ++undo) game.Tap("undoButton");

    for (const QString& line : CalculationSolution()) {
        // Now and then a chain passes through its own target on the way.
        if (game.CurrentPage() == PageName::Play) PlayCalculation(game, line);
    }
}
