import QtQuick
import Pelloquin.Shell

// The inside of a how-to carousel: its pages above the dots and the two buttons that turn them.
Column {
    default property alias pages: pages.data
    readonly property alias backButton: back
    readonly property alias continueButton: next
    readonly property alias dots: dots

    width: parent.width

    Item { id: pages; width: parent.width; height: 1060; clip: true }
    Row {
        PlainButton {
            id: back
            objectName: "howToBack"
            width: Style.touchSize
            height: width

            IconFace { name: "chevron_left"; color: dots.currentIndex > 0 ? Style.text : Style.greyedOut }
        }
        Dots { id: dots; width: pages.width - 2 * back.width; height: back.height; count: pages.children.length }
        PlainButton {
            id: next
            objectName: "howToContinue"
            width: Style.touchSize
            height: width

            IconFace { name: "chevron_right"; color: dots.currentIndex < dots.count - 1 ? Style.text : Style.greyedOut }
        }
    }
}
