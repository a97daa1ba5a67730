import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// A mode's own button in its `ToolRow`, such as undo.
CustomClickAnimation {
    property alias icon: face.icon
    property alias text: face.text

    ToolFace { id: face }
}
