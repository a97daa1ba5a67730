import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Services

RewardClaim {
    id: claim

    width: parent.width
    height: buttons.height
    multiplierText: face.rewardLabel

    Column {
        id: buttons
        width: parent.width
        spacing: Style.gap

        PrimaryButton {
            objectName: "claim"
            text: qsTrId("coins.claim")
            clickEvent: Call { target: claim; handler: "Button_Claim" }
        }
        CustomClickAnimation {
            objectName: "claimWithAd"
            width: parent.width
            clickEvent: Call { target: claim; handler: "Button_ClaimAd" }

            AdFace { id: face; filled: false; text: qsTrId("coins.watchAd") }
        }
    }
}
