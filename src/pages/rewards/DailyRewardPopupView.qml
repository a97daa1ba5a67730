import QtQuick
import Pelloquin.Shell
import Pelloquin.Services
import Pelloquin.Pages

DailyRewardPopup {
    coinsRewardText: coins.amount
    rouletteRewardText: spins.amount
    claim: buttons

    PopupBody {
        icon: "redeem"
        title: qsTrId("dailyReward.title")

        Paragraph { text: qsTrId("dailyReward.text") }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.gap
            bottomPadding: Style.gap / 2

            RewardAmount { id: coins; objectName: "dailyRewardCoins"; caption: qsTrId("dailyReward.coins"); Coin { anchors.fill: parent } }
            RewardAmount { id: spins; objectName: "dailyRewardSpins"; caption: qsTrId("dailyReward.spins"); Icon { anchors.centerIn: parent; name: "autorenew"; size: 130; themed: true } }
        }
        ClaimButtons { id: buttons; placementName: AdPlacementName.DailyReward }
    }
    PopupClose {}
}
