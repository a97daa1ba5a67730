import QtQuick
import QtQuick.Layouts
import Pelloquin.Shell

// A tab bar whose children are its `Tab`s.
TopSwitchButtons {
    default property alias tabs: row.data

    width: Style.contentWidth
    height: Style.touchSize

    Surface { anchors.fill: parent; radius: height / 2 }
    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
