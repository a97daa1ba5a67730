import QtQuick
import Pelloquin.Framework
import Pelloquin.Gameplay

// A small, still sample of a category's puzzles. Each picture keeps within 900 by 860 units.
Loader {
    id: picture

    required property int category

    sourceComponent: ({
        [PuzzleCategory.InteractiveCalculation]: interactiveCalculation,
    })[category]

    Component { id: interactiveCalculation; InteractiveCalculationPicture {} }
}
