import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The hand that the steps pass on to each other. Its pivot stands below and to the right of the fingertip
// by as much as a step's hint points lie from the step's centre.
Node {
    id: hand

    // Turned over, it points from the left.
    property bool mirrored: false

    Item {
        transform: Scale { xScale: hand.mirrored ? -1 : 1 }

        Hand {
            objectName: "tutorialHand"
            fingertip: Qt.point(-184, -174)
            // Leaning in along the way that it comes from, about the fingertip so that it still points there.
            transform: Rotation { origin { x: -184; y: -174 } angle: -25 }
        }
    }
}
