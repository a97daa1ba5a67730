import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// One sector's coins near the rim. The sector covers the whole wheel and is turned to its place; its coins
// turn back against the sector and the wheel, so that they read upright wherever the wheel stands.
RouletteReward {
    id: sector

    anchors.fill: parent
    rewardText: amount

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.085
        width: 190
        height: amount.height + 14 + 62
        rotation: -(sector.rotation + (sector.parent ? sector.parent.rotation : 0))

        Label {
            id: amount
            objectName: "sectorReward"
            width: parent.width
            size: 92
            weight: Font.ExtraBold
        }
        Coin { anchors { horizontalCenter: parent.horizontalCenter; top: amount.bottom; topMargin: 14 } width: 62 }
    }
}
