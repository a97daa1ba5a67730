/*
 * Holds the number of moves left for QML to show, and shakes on request.
 */
#pragma once

#include "engine/Node.h"

/// The counter above the board.
class SticksRemainingMoves : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int remainingMoves MEMBER remainingMoves NOTIFY MovesChanged)

public:
    void UpdateMoves(int moves);
    void WiggleEffect();

signals:
    void MovesChanged();

private:
    int remainingMoves = 0;
};
