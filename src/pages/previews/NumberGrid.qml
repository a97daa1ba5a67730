import QtQuick
import Pelloquin.Shell
import Pelloquin.Pages

// The numbers of one template, laid out as its puzzle has them: each "#" of `cells` is a field, and any
// other cell a sign, or nothing when it is empty.
Grid {
    id: grid

    required property var cells

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: 20
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    Repeater {
        model: grid.cells

        Item {
            required property string modelData
            readonly property bool isField: modelData === "#"

            width: isField ? field.width : 90
            height: isField ? field.height : 90

            NumberField { id: field; objectName: parent.isField ? "formNumber" : ""; visible: parent.isField }
            Label { anchors.fill: parent; visible: !parent.isField; text: parent.modelData; size: Style.titleSize; color: Style.mutedText }
        }
    }
}
