import QtQuick
import Pelloquin.Engine

// A drawing that is cut into fields, for rings of slots to lie on.
Picture {
    anchors.centerIn: parent
    width: 1240
    height: width
}
