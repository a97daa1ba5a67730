import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The one hand of the NumbersSum tutorial, which each armed piece takes over. It is turned as a whole and
// mirrored within, so that a mirrored hand still leans the way that it is turned.
Node {
    id: rig

    property bool mirrored: false
    property alias fingertip: hand.fingertip

    opacity: 0

    Hand {
        id: hand
        objectName: "tutorialHand"
        transform: Scale { xScale: rig.mirrored ? -1 : 1 }
    }
}
