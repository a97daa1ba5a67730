import QtQuick
import Pelloquin.Shell

// One screen of the colour preview: drawn at 1200 x 760 and scaled to its place.
Item {
    id: sample

    default property alias content: frame.data

    Surface {
        id: frame
        anchors.centerIn: parent
        width: 1200
        height: 760
        radius: Style.cardRadius * 0.75
        color: Style.card
        scale: Math.min(sample.width / width, sample.height / height)
    }
}
