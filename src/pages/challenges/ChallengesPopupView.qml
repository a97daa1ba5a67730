import QtQuick
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Services
import Pelloquin.Pages

// No close control: the only ways out pay the reward.
ChallengesPopup {
    rewardTextValue: amount
    claim: buttons

    PopupBody {
        icon: "emoji_events"
        title: qsTrId("challenges.rewardTitle")

        Paragraph { text: qsTrId("challenges.rewardText") }
        CoinAmount { id: amount; objectName: "challengeReward"; anchors.horizontalCenter: parent.horizontalCenter; size: 120 }
        Item { width: 1; height: Style.gap / 2 }
        ClaimButtons { id: buttons; placementName: AdPlacementName.ChallengesReward }
    }
}
