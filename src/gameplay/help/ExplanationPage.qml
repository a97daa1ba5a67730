import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// A page of the help popup that shows lines of working.
PopupPage {
    id: page

    required property NeedHelpPopup popup
    property alias title: title.text
    readonly property alias lines: lines

    CustomClickAnimation {
        objectName: "helpBack"
        y: (title.height - height) / 2
        clickEvent: Call { target: page.popup; handler: "Button_Back" }

        IconFace { name: "arrow_back" }
    }
    Label { id: title; x: Style.touchSize; width: parent.width - 2 * x; height: Style.touchSize; size: 84; weight: Font.Bold }
    Surface {
        anchors { fill: parent; topMargin: title.height + Style.gap / 2 }
        color: Style.card

        Label {
            id: lines
            objectName: "explanation"
            anchors { fill: parent; margins: Style.gap }
            size: 80
            minimumPixelSize: 32
            fontSizeMode: Text.Fit
            lineHeight: 1.1
        }
    }
}
