import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

LanguagePopup {
    id: popup

    PopupBody {
        icon: "language"
        title: qsTrId("settings.language")

        Card {
            width: parent.width

            Repeater {
                model: popup.locales

                LanguageSelection {
                    id: row

                    required property string modelData

                    objectName: "language/" + modelData
                    width: parent.width
                    locale: modelData
                    checkMark: check
                    clickEvent: Call { target: popup; handler: "Button_Close" }

                    RowFace { text: row.nativeName }
                    Icon { id: check; anchors { right: parent.right; rightMargin: Style.padding; verticalCenter: parent.verticalCenter } name: "check"; themed: true }
                }
            }
        }
    }
    PopupClose {}
}
