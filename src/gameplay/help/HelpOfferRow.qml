import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

HelpOffer {
    property alias icon: face.icon
    property alias text: face.text

    width: parent.width
    height: Style.buttonHeight
    unlockedLook: chevron
    priceText: price

    Surface { anchors.fill: parent; color: Style.raised }
    RowFace { id: face; trailingSpace: 280 }
    Chevron { id: chevron }
    CoinAmount { id: price; anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter } }
}
