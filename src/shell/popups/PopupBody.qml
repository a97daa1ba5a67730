import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// The card of a popup, with the shade behind it. Its children are stacked under the title.
Node {
    id: body

    default property alias content: column.data
    property alias title: title.text
    property alias icon: icon.name

    anchorPreset: AnchorPresets.MiddleCenter
    width: Style.contentWidth
    height: column.height + 2 * column.y

    Rectangle { parent: body.parent; z: -1; anchors.fill: parent; color: Style.ground; opacity: 0.85 }
    Surface { anchors.fill: parent; radius: Style.cardRadius }
    Column {
        id: column
        x: Style.padding
        y: Style.padding + 12
        width: parent.width - 2 * x
        spacing: Style.gap

        Icon { id: icon; width: parent.width; size: 168; themed: true; visible: name !== "" }
        Paragraph { id: title; size: 84; weight: Font.Bold; color: Style.text; lineHeight: 1; visible: text !== "" }
    }
}
