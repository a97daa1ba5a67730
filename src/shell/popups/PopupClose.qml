import QtQuick
import Pelloquin.Shell

// The close control of a popup, a little below the body that comes before it.
CustomClickAnimation {
    readonly property Item body: parent.children[0]

    objectName: "closePopup"
    anchorPoint: Qt.point(0.5, 0.5 - (body.height / 2 + 160) / Math.max(1, parent.height))

    IconFace { name: "close"; plated: true }
}
