import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Tutorials

// One panel of a tutorial: what to do, said above a mock board. Its children stand in the board's area,
// which is centred under the page's header.
SwitchPanel {
    default property alias board: board.data
    property alias text: instruction.text
    readonly property alias instruction: instruction

    anchors.fill: parent

    SafeArea {
        Paragraph {
            id: instruction
            objectName: "tutorialText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight + Style.gap
            width: Style.contentWidth
            size: Style.headingSize
            weight: Font.Bold
            color: Style.text
        }
        Item {
            id: board
            anchors { top: instruction.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Style.gap; bottomMargin: Style.gap }
            width: Style.columnWidth
        }
    }
}
