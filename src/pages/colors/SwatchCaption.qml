import QtQuick
import Pelloquin.Shell

// Names a colour swatch on a shaded chip, which stays readable on whatever colour is picked.
Rectangle {
    property alias text: caption.text

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
    width: Math.min(parent.width - 24, caption.implicitWidth + 36)
    height: 64
    radius: height / 2
    color: Qt.alpha(Style.ground, 0.6)

    Label { id: caption; anchors { fill: parent; leftMargin: 18; rightMargin: 18 } size: 40; weight: Font.Bold }
}
