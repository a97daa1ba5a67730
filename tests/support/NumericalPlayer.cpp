/*
 * Enters answers on the on-screen keypad, one key per digit, so that "42" taps key4 and then key2,
 * and reads back the texts of the entry slots.
 */
#include "support/NumericalPlayer.h"

#include "gameplay/numerical/NumericalPuzzleSo.h"

void TypeAnswer(TestGame& game, const QString& digits) {
    for (QChar digit : digits) game.QuickTap(QString("key") + digit);
    game.Wait(TestGame::ReactionTime);
}

void SolveNumerical(TestGame& game) {
    // Where several answers are possible, the first is typed.
    TypeAnswer(game, TestGame::Puzzle<NumericalPuzzleSo>().PossibleSolutions().first());
    game.Tap("checkKey");
}

QStringList ShownEntries(const TestGame& game) {
    QStringList entries;
    for (QQuickItem* entry : game.FindAll("entry")) entries.append(TestGame::TextOf(entry));
    return entries;
}
