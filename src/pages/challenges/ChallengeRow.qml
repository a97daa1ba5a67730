import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

// The look of one challenge: its kind, what it asks, how far the player is, and its reward.
ChallengeEntry {
    id: row

    required property string kind
    property alias icon: kindIcon.name

    objectName: "challenge/" + kind
    width: Style.contentWidth
    // Room for the description above the progress, however many lines it takes.
    height: Math.max(350, description.implicitHeight + 172)
    claimedIcon: claimedMark
    coinsObject: reward
    coinsValueText: reward
    descriptionText: description
    progressObject: progress
    progressText: progressLabel
    progressFill: bar
    completedObject: claimedLabel
    claimButton: claim

    Surface { anchors.fill: parent; radius: Style.tileRadius }
    Surface {
        x: Style.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 144
        height: width
        radius: width / 2
        themed: true
        strength: 0.16

        Icon { id: kindIcon; anchors.centerIn: parent; size: 80; themed: true }
    }
    Label {
        id: description
        objectName: "description/" + row.kind
        x: 240
        y: 48
        width: parent.width - x - 300
        height: parent.height - 2 * y
        size: 50
        wrapMode: Text.WordWrap
        lineHeight: 1.1
        horizontalAlignment: Text.AlignLeft
    }
    Item {
        id: progress
        anchors { left: description.left; right: description.right; bottom: parent.bottom; bottomMargin: 52 }
        height: 52

        ProgressBar { id: bar; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 150; height: 18; radius: 9 }
        Label {
            id: progressLabel
            objectName: "progress/" + row.kind
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 130
            size: Style.captionSize
            color: Style.mutedText
            horizontalAlignment: Text.AlignRight
        }
    }
    CoinAmount {
        id: reward
        objectName: "reward/" + row.kind
        anchors { horizontalCenter: claim.horizontalCenter; top: parent.top; topMargin: 52 }
        size: 56
    }
    CustomClickAnimation {
        id: claim
        objectName: "claim/" + row.kind
        anchors { right: parent.right; rightMargin: Style.gap; bottom: parent.bottom; bottomMargin: 40 }
        width: 220
        height: 116

        Item {
            anchors.fill: parent

            Surface { anchors.fill: parent; radius: height / 2; themed: true }
            Label { anchors { fill: parent; leftMargin: 24; rightMargin: 24 } text: qsTrId("challenges.claim"); size: 50; weight: Font.Bold; color: Style.textOnTheme }
        }
    }
    Icon {
        id: claimedMark
        anchors { horizontalCenter: claim.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -30 }
        name: "check_circle"
        size: 110
        themed: true
    }
    Label {
        id: claimedLabel
        anchors { horizontalCenter: claim.horizontalCenter; top: claimedMark.bottom; topMargin: 8 }
        text: qsTrId("challenges.claimed")
        size: Style.captionSize
        color: Style.mutedText
    }
}
