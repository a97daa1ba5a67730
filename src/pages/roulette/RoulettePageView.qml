import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

RoulettePage {
    id: page

    pageName: PageName.Roulette
    freeRoulette: wheel

    PageBody {
        title: qsTrId("roulette.title")
        headerItems: CoinsPill {}

        FreeRouletteDisplay {
            id: wheel
            objectName: "wheel"
            anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter }
            width: 1180
            height: width
            rouletteTransform: disc
            spinsText: spins
            adIcon: adIcon
            winningGlow: glow

            Rectangle { anchors.fill: parent; radius: width / 2; color: Style.card }
            Outline { anchors.margins: 14; radius: width / 2; themed: true; thickness: 10 }
            Node {
                id: disc
                objectName: "disc"
                anchors { fill: parent; margins: 56 }

                WheelFace { anchors.fill: parent; color: Style.raised; alternateColor: Style.surface; lineColor: Style.line; lineWidth: 5 }
                Repeater {
                    model: 12

                    RouletteSector { required property int index; angle: 15 + 30 * index }
                }
                Repeater {
                    model: 12

                    // Studs on the rim, one at each line between two sectors.
                    Item {
                        required property int index

                        anchors.fill: parent
                        rotation: 30 * index

                        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: -36; width: 22; height: width; radius: width / 2; color: Style.text; opacity: 0.8 }
                    }
                }
            }
            WheelFace {
                id: glow
                anchors.fill: disc
                slices: 1
                span: 30
                color: Qt.alpha(Theme.mainColor, 0.22)
                tag: Theme.tag
                visible: false
            }
            Rectangle {
                anchors.centerIn: parent
                width: 250
                height: width
                radius: width / 2
                color: Style.card
                border { width: 10; color: Style.line }

                Surface { anchors { fill: parent; margins: 34 } radius: width / 2; themed: true }
                Icon { anchors.centerIn: parent; name: "star"; size: 104; color: Style.textOnTheme }
            }
            Picture {
                objectName: "pointer"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -62 }
                width: 136
                height: 170
                art: "roulette/pointer"
                color: Theme.mainColor
                tag: Theme.tag
            }
        }
        Column {
            id: stock
            anchors { top: wheel.bottom; topMargin: 90; horizontalCenter: parent.horizontalCenter }
            spacing: 6

            Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("roulette.spinsLeft"); size: Style.captionSize; color: Style.mutedText }
            Label { id: spins; objectName: "spinsText"; anchors.horizontalCenter: parent.horizontalCenter; text: "0 / 0"; size: Style.titleSize; weight: Font.ExtraBold }
        }
        CustomClickAnimation {
            objectName: "spinButton"
            anchors { top: stock.bottom; topMargin: 90; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            clickEvent: Call { target: page; handler: "Button_FreeSpin" }

            // Greyed out with no spin left, though a tap still says when spins come back.
            ButtonFace { objectName: "spinButtonFace"; filled: wheel.hasSpins }
            Icon { id: adIcon; objectName: "spinAdIcon"; x: 70; anchors.verticalCenter: parent.verticalCenter; name: "play_circle"; color: Style.textOnTheme; visible: false }
            // Kept clear of the ad's mark on both sides, so that it stays centred.
            Label {
                anchors { fill: parent; leftMargin: adIcon.visible ? 190 : Style.gap; rightMargin: anchors.leftMargin }
                text: adIcon.visible ? qsTrId("roulette.spinWithAd") : qsTrId("roulette.spin")
                size: Style.headingSize
                weight: Font.Bold
                color: wheel.hasSpins ? Style.textOnTheme : Style.mutedText
            }
        }
        Paragraph {
            anchors { bottom: parent.bottom; bottomMargin: 150; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            text: qsTrId("roulette.howSpinsCome")
            size: Style.captionSize
        }
    }
}
