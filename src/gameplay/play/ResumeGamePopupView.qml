import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

ResumeGamePopup {
    id: popup

    PopupBody {
        icon: "history"
        title: qsTrId("resume.title")

        Paragraph { text: qsTrId("resume.text") }
        PrimaryButton {
            objectName: "resumeButton"
            text: qsTrId("resume.resume")
            clickEvent: Call { target: popup; handler: "Button_Resume" }
        }
        SecondaryButton {
            objectName: "discardButton"
            text: qsTrId("resume.newGame")
            clickEvent: Call { target: popup; handler: "Button_NewGame" }
        }
    }
    PopupClose {}
}
