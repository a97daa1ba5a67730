import QtQuick
import Pelloquin.Shell

// A bar that is filled from the left, from 0 to 1.
Surface {
    property real fill: 0

    height: 20
    color: Style.line

    Surface { width: parent.width * Math.min(1, parent.fill); height: parent.height; themed: true }
}
