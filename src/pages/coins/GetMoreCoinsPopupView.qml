import QtQuick
import Pelloquin.Shell

PopupData {
    PopupBody {
        Coin { anchors.horizontalCenter: parent.horizontalCenter; width: 200 }
        Label { width: parent.width; text: qsTrId("coins.title"); size: 84; weight: Font.Bold }
        Paragraph { text: qsTrId("instructions.coins") }
    }
    PopupClose {}
}
