import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

LevelElement {
    id: level

    readonly property bool isLocked: levelStatus === LevelStatus.Incomplete
    readonly property bool isCurrent: levelStatus === LevelStatus.Current

    objectName: "level" + (levelIndex + 1)

    Surface { anchors.fill: parent; radius: width / 2; visible: !level.isLocked }
    Outline { radius: width / 2; color: Style.surface; visible: level.isLocked }
    Outline { radius: width / 2; themed: true; visible: level.isCurrent }
    Label {
        anchors.centerIn: parent
        text: level.levelIndex + 1
        size: 76
        weight: Font.Bold
        themed: level.isCurrent
        color: level.isCurrent ? Theme.mainColor : level.isLocked ? Style.greyedOut : Style.text
    }
}
