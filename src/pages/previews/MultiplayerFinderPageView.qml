import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

MultiplayerFinderPage {
    id: page

    pageName: PageName.MultiplayerSearch
    minutesDuration: 3
    oxPosition: 5200
    maps: [westMap, eastMap]
    buttons: [start, stop]

    PageBody {
        title: qsTrId("playType.multiplayer")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: Style.gap

            PreviewBanner { text: qsTrId("multiplayer.preview") }
            Surface {
                width: parent.width
                height: 1300
                radius: Style.cardRadius * 0.75
                clip: true

                Node {
                    id: westMap
                    objectName: "westMap"
                    anchorPreset: AnchorPresets.MiddleLeft
                    pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(0, 0)
                    width: 5200
                    height: 1100

                    Picture { anchors.fill: parent; art: "previews/world-1" }
                }
                Node {
                    id: eastMap
                    objectName: "eastMap"
                    anchorPreset: AnchorPresets.MiddleLeft
                    pivot: Qt.point(0, 0.5)
                    anchoredPosition: Qt.point(5200, 0)
                    width: 5200
                    height: 1100

                    Picture { anchors.fill: parent; art: "previews/world-2" }
                }
                Surface { anchors.centerIn: parent; width: 260; height: 260; radius: width / 2; themed: true; strength: 0.25 }
                Surface { anchors.centerIn: parent; width: 150; height: 150; radius: width / 2; themed: true }
                Icon { anchors.centerIn: parent; name: "person"; color: Style.textOnTheme }
            }
            Label { objectName: "searching"; width: parent.width; visible: stop.visible; text: qsTrId("multiplayer.searching"); size: Style.headingSize; weight: Font.Bold }
            Label { objectName: "searchPaused"; width: parent.width; visible: start.visible; text: qsTrId("multiplayer.paused"); size: Style.headingSize; weight: Font.Bold }
            Paragraph { horizontalAlignment: Text.AlignHCenter; text: qsTrId("multiplayer.matchLength").arg(page.minutesDuration) }
            Item {
                width: parent.width
                height: Style.buttonHeight

                PrimaryButton { id: start; objectName: "startSearch"; text: qsTrId("multiplayer.start") }
                SecondaryButton { id: stop; objectName: "stopSearch"; text: qsTrId("multiplayer.stop") }
            }
        }
    }
}
