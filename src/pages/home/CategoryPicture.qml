import QtQuick
import Pelloquin.Framework
import Pelloquin.Gameplay

// A small, still sample of a category's puzzles. Each picture keeps within 900 by 860 units.
Loader {
    id: picture

    required property int category

    sourceComponent: ({
        [PuzzleCategory.NumbersSum]: numbersSum,
    })[category]

    Component { id: numbersSum; NumbersSumSample {} }
}
