import QtQuick
import Pelloquin.Shell

// One page of a how-to carousel: a picture, made of its children, above a few words.
PopupPage {
    default property alias picture: picture.data
    property alias text: words.text

    Item { id: picture; anchors { fill: parent; bottomMargin: 330 } }
    Paragraph { id: words; anchors { top: picture.bottom; bottom: parent.bottom } }
}
