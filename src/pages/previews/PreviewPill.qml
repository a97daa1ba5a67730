import QtQuick
import Pelloquin.Shell

// The mark of a screen that only shows what is to come.
Surface {
    objectName: "previewBadge"
    width: word.implicitWidth + Style.gap
    height: 84
    radius: height / 2
    themed: true

    Label { id: word; anchors.centerIn: parent; text: qsTrId("preview.badge"); size: 44; weight: Font.Bold; color: Style.textOnTheme }
}
