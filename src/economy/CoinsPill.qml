import QtQuick
import Pelloquin.Shell
import Pelloquin.Economy

// The balance, at the right of a page's header.
CoinsButton {
    objectName: "coins"
    anchors { right: parent.right; rightMargin: 70; verticalCenter: parent.verticalCenter }
    width: Math.max(290, amount.width + 80)
    height: Style.touchSize
    coinsText: amount

    Surface { anchors.centerIn: parent; width: parent.width; height: 120; radius: height / 2 }
    CoinAmount { id: amount; anchors.centerIn: parent }
}
