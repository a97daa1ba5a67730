import QtQuick
import Pelloquin.Framework
import Pelloquin.Gameplay

// A small, still sample of a category's puzzles. Each picture keeps within 900 by 860 units.
Loader {
    required property int category

    sourceComponent: ({
        [PuzzleCategory.CrossMath]: crossMath,
        [PuzzleCategory.Sticks]: sticks,
        [PuzzleCategory.NumbersSum]: numbersSum,
        [PuzzleCategory.InteractiveCalculation]: interactiveCalculation,
    })[category]

    Component { id: crossMath; CrossMathPicture {} }
    Component { id: sticks; SticksPicture {} }
    Component { id: numbersSum; NumbersSumPicture {} }
    Component { id: interactiveCalculation; InteractiveCalculationPicture {} }
}
