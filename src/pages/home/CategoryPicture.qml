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
        [PuzzleCategory.Calculation]: calculation,
        [PuzzleCategory.Series]: series,
        [PuzzleCategory.SpecialPuzzles]: specialPuzzles,
        [PuzzleCategory.NumericalPatterns]: numericalPatterns
    })[category]

    Component { id: crossMath; CrossMathSample {} }
    Component { id: sticks; SticksSample {} }
    Component { id: numbersSum; NumbersSumSample {} }
    Component { id: interactiveCalculation; InteractiveCalculationSample {} }
    Component { id: calculation; CalculationSample {} }
    Component { id: series; SeriesSample {} }
    Component { id: specialPuzzles; SpecialPuzzlesSample {} }
    Component { id: numericalPatterns; NumericalPatternsSample {} }
}
