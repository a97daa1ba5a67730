import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// Leads from one step of the wizard to the next, as its tabs do.
PrimaryButton {
    required property Item tabs

    objectName: "nextStep"
    anchors { bottom: parent.bottom; bottomMargin: 120 }
    text: qsTrId("submission.next")
    clickEvent: Call { target: tabs; handler: "Next" }
}
