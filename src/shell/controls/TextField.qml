import QtQuick
import Pelloquin.Shell

// One line for the player to type in.
Surface {
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    readonly property alias input: input

    width: parent.width
    height: Style.buttonHeight

    Outline { themed: true; thickness: 6; visible: input.activeFocus }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap }
        clip: true
        color: Style.text
        selectionColor: Style.greyedOut
        font { family: Style.fontFamily; pixelSize: Style.headingSize; weight: Font.Bold }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle { width: 6; color: Style.text; visible: input.activeFocus }
        onVisibleChanged: focus = false
    }
}
