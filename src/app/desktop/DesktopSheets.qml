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
        SafeArea {
            // Leaving early is a control of its own at the top, gone once the reward is earned.
            CustomClickAnimation {
                objectName: "closeAd"
                anchors { right: parent.right; top: parent.top; margins: 56 }
                visible: ad.secondsLeft > 0
                clickEvent: Call { target: ad; handler: "Dismiss" }

                Row {
                    Label { height: Style.touchSize; text: qsTrId("adCard.leave"); size: Style.captionSize; color: Style.mutedText }
                    IconFace { anchors.fill: undefined; name: "close"; color: Style.mutedText }
                }
            }
        }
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
            // Holds its place while hidden, so that nothing moves when the reward is earned.
            Item {
                width: parent.width
                height: Style.buttonHeight

                PrimaryButton {
                    objectName: "collectAd"
                    visible: ad.secondsLeft === 0
                    text: qsTrId("adCard.collect")
                    clickEvent: Call { target: ad; handler: "Collect" }
                }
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
