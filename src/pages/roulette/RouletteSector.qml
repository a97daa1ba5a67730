import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// One sector's coins, read from the rim inwards. The sector covers the whole wheel and is turned to its place.
RouletteReward {
    anchors.fill: parent
    rewardText: amount

    Label {
        id: amount
        objectName: "sectorReward"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.085
        width: 190
        size: 92
        weight: Font.ExtraBold
    }
    Coin { anchors { horizontalCenter: parent.horizontalCenter; top: amount.bottom; topMargin: 14 } width: 62 }
}
