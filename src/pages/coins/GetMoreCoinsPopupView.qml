import QtQuick
import Pelloquin.Shell
import Pelloquin.Services

PopupData {
    PopupBody {
        Coin { anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
        Label { width: parent.width; text: qsTrId("coins.title"); size: 84; weight: Font.Bold }
        Paragraph { text: qsTrId("instructions.coins"); bottomPadding: Style.gap / 2 }
        AdCoinsButton {
            objectName: "adCoinsButton"
            width: parent.width
            placementName: AdPlacementName.GetMoreCoinsPopup
            rewardText: face.rewardLabel

            AdFace { id: face; text: qsTrId("coins.watchAd") }
        }
    }
    PopupClose {}
}
