import QtQuick
import Pelloquin.Shell

// The body of a popup that says something and offers one action.
PopupBody {
    property alias text: words.text
    property alias action: button.text
    readonly property alias button: button

    Paragraph { id: words; bottomPadding: Style.gap / 2 }
    PrimaryButton { id: button; objectName: "popupAction" }
}
