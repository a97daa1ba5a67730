import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

// One puzzle template of the submission carousel: a sample board and the name of its mode.
Node {
    id: panel

    required property int category
    property alias title: name.text
    readonly property alias sample: sample
    /// Whether the sample is made with the page. The first template is shown as the page opens, which must
    /// not wait for its sample.
    property bool sampleAhead: false

    width: 860
    height: 1100
    visible: false

    // A card's colour, as on the home page: the samples' plain tiles are drawn in the grey of a surface.
    Surface { anchors.fill: parent; radius: Style.cardRadius * 0.75; color: Style.card }
    Outline { radius: Style.cardRadius * 0.75; color: Style.raised; thickness: Style.hairline }
    // Any other sample is made the first time that its template is shown, and then kept, so that the page
    // holds no objects for the templates that the player has not turned to.
    CategoryPicture { id: sample; category: panel.category; active: panel.sampleAhead; anchors { centerIn: parent; verticalCenterOffset: -90 } scale: 0.85 }
    Binding { target: sample; property: "active"; value: true; when: panel.visible; restoreMode: Binding.RestoreNone }
    Label {
        id: name
        anchors { bottom: parent.bottom; bottomMargin: Style.padding; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Style.padding
        size: Style.headingSize
        weight: Font.Bold
    }
}
