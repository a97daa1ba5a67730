import QtQuick
import Pelloquin.Engine
import Pelloquin.Platform
import Pelloquin.Shell

// What stands in, on a desktop, for the screens that a phone would put over the game.
ThemedLayer {
    anchors.fill: parent

    ShareSheet {
        id: share

        PopupBody {
            icon: "share"
            title: qsTrId("shareSheet.title")

            Paragraph { text: share.text; size: 44; wrapMode: Text.WrapAnywhere }
            PrimaryButton { objectName: "copyText"; text: qsTrId("shareSheet.copyText"); clickEvent: Call { target: share; handler: "CopyText" } }
            SecondaryButton { objectName: "copyPicture"; visible: share.hasPicture; text: qsTrId("shareSheet.copyPicture"); clickEvent: Call { target: share; handler: "CopyPicture" } }
        }
        PopupClose { clickEvent: Call { target: share; handler: "Dismiss" } }
    }

    AdCard {
        id: ad

        Rectangle { anchors.fill: parent; color: Style.surface }
        Column {
            anchors.centerIn: parent
            width: Style.contentWidth
            spacing: Style.padding

            Label { width: parent.width; text: qsTrId("adCard.title"); size: Style.titleSize; weight: Font.ExtraBold }
            Paragraph { text: qsTrId("adCard.text") }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                height: width

                Outline { radius: width / 2; thickness: 14; color: ad.secondsLeft > 0 ? Style.greyedOut : Style.success }
                Label { anchors.centerIn: parent; visible: ad.secondsLeft > 0; text: ad.secondsLeft; size: 220; weight: Font.ExtraBold }
                Icon { anchors.centerIn: parent; visible: ad.secondsLeft === 0; name: "check"; size: 260; color: Style.success }
            }
            PrimaryButton {
                objectName: "closeAd"
                filled: ad.secondsLeft === 0
                text: filled ? qsTrId("adCard.collect") : qsTrId("adCard.leave")
                clickEvent: Call { target: ad; handler: "Leave" }
            }
        }
    }

    ConsentSheet {
        id: consent

        PopupBody {
            icon: "privacy_tip"
            title: qsTrId("consent.title")

            Paragraph { text: qsTrId("consent.text") }
            PrimaryButton { objectName: "giveConsent"; text: qsTrId("consent.accept"); clickEvent: Call { target: consent; handler: "Accept" } }
            SecondaryButton { objectName: "refuseConsent"; text: qsTrId("consent.refuse"); clickEvent: Call { target: consent; handler: "Dismiss" } }
        }
    }
}
