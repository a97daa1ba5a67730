#pragma once

#include "engine/Node.h"

/// Marks, in the NumbersSum tutorial's template, an overlay that points out digits of the board.
class TutorialNumbersSumCellSelection : public Node {
    Q_OBJECT
    QML_ELEMENT
};

/// Marks, in the NumbersSum tutorial's template, a note that explains a line of the board.
class TutorialNumbersSumDescription : public Node {
    Q_OBJECT
    QML_ELEMENT
};
