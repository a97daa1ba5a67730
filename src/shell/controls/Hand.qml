import QtQuick
import Pelloquin.Engine

// The pointing hand of a demonstration.
Node {
    id: hand

    // Degrees by which it leans into the screen, as it does to press something.
    property real tilt: 0
    // Where it points, in its own coordinates.
    property point fingertip: Qt.point(width / 2, height / 2)

    Picture {
        id: picture

        readonly property point tip: Qt.point(0.35 * width, 0.05 * height)

        x: hand.fingertip.x - tip.x
        y: hand.fingertip.y - tip.y
        width: 260
        height: 338
        art: "hand"
        // A true turn about the x axis would hardly show at such small angles, so the hand recedes instead.
        transform: Scale { origin { x: picture.tip.x; y: picture.tip.y } xScale: 1 - hand.tilt / 200; yScale: 1 - hand.tilt / 100 }
    }
}
