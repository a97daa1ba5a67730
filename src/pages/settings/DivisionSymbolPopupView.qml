import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

DivisionSymbolPopup {
    saveButton: save

    PopupBody {
        title: qsTrId("settings.divisionSign")

        Paragraph { text: qsTrId("divisionSign.question") }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.gap
            bottomPadding: Style.gap / 2

            DivisionSignTile { selectionSymbol: "/" }
            DivisionSignTile { selectionSymbol: ":" }
            DivisionSignTile { selectionSymbol: "÷" }
        }
        PrimaryButton { id: save; objectName: "saveDivisionSign"; text: qsTrId("divisionSign.save") }
    }
    PopupClose {}
}
