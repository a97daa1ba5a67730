import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

SkipConfirmationPopup {
    priceText: price
    yesButton: yes

    PopupBody {
        icon: "skip_next"
        title: qsTrId("skip.title")

        Paragraph { text: qsTrId("skip.text") }
        CoinAmount { id: price; objectName: "skipPrice"; anchors.horizontalCenter: parent.horizontalCenter; size: 84 }
        PrimaryButton { id: yes; objectName: "confirmSkip"; text: qsTrId("skip.confirm") }
    }
    PopupClose {}
}
