import QtQuick
import Pelloquin.Shell
import Pelloquin.Services
import Pelloquin.Pages

// No close control: closing would throw the won coins away, so the only ways out pay them.
RoulettePopup {
    rewardTextValue: amount
    claim: buttons

    PopupBody {
        icon: "emoji_events"
        title: qsTrId("roulette.won")

        CoinAmount { id: amount; objectName: "rouletteReward"; anchors.horizontalCenter: parent.horizontalCenter; size: Style.heroSize }
        Paragraph { text: qsTrId("roulette.multiply"); bottomPadding: Style.gap / 2 }
        ClaimButtons { id: buttons; placementName: AdPlacementName.RouletteReward }
    }
}
