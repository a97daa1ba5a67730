import QtQuick
import Pelloquin.Shell

// The main action of a page or popup, as wide as its parent.
CustomClickAnimation {
    property alias text: face.text
    property alias filled: face.filled

    width: parent.width

    ButtonFace { id: face }
}
