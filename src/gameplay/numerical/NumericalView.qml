import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay

NumericalPuzzleManager {
    id: manager

    default property alias extraTools: tools.data

    anchors.fill: parent
    playableCategories: [PuzzleCategory.Calculation, PuzzleCategory.Series, PuzzleCategory.SpecialPuzzles, PuzzleCategory.NumericalPatterns]
    keyboard: keys
    templatesContainer: pictures

    NumericalPictures {
        id: pictures
        objectName: "pictures"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 130; bottom: keys.top }
    }
    KeyboardView {
        id: keys
        anchors { bottom: tools.top; bottomMargin: 64; horizontalCenter: parent.horizontalCenter }
        stringOutput: Call { target: manager; handler: "OnAnswerChecked" }
    }
    ToolRow {
        id: tools

        HelpTool {}
        SkipTool {}
    }
}
