import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

RateUsPopup {
    stars: row

    PopupBody {
        icon: "favorite"
        title: qsTrId("rateUs.title")

        Paragraph { text: qsTrId("rateUs.text"); bottomPadding: Style.gap / 2 }
        Row {
            id: row
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            bottomPadding: Style.gap

            Repeater {
                model: 5

                RateStar { required property int index; objectName: "star" + (index + 1) }
            }
        }
    }
    PopupClose {}
}
