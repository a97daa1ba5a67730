import QtQuick
import QtQuick.Layouts
import Pelloquin.Framework
import Pelloquin.Shell

SwitchButton {
    property alias text: label.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    soundName: SoundName.Switch
    selectedImage: highlight
    excludedImages: highlight
    textItem: label

    Surface { id: highlight; anchors { fill: parent; margins: 14 } radius: height / 2; color: Style.line }
    Label { id: label; anchors { fill: parent; leftMargin: 20; rightMargin: 20; topMargin: 14; bottomMargin: 14 } size: 54; wrapsToFit: true; lineHeight: 0.9 }
}
