import QtQuick
import Pelloquin.Shell

// The surface under the digits, with a line in every gap between two columns or rows.
Surface {
    id: grid

    required property int columns
    required property int rows
    required property real spacing

    radius: width / Math.max(columns, 1) * 0.22

    Repeater {
        model: Math.max(grid.columns - 1, 0)

        Rectangle {
            x: (index + 1) * (grid.width + width) / grid.columns - width
            width: grid.spacing
            height: grid.height
            color: Style.ground
            antialiasing: true
        }
    }
    Repeater {
        model: Math.max(grid.rows - 1, 0)

        Rectangle {
            y: (index + 1) * (grid.height + height) / grid.rows - height
            width: grid.width
            height: grid.spacing
            color: Style.ground
            antialiasing: true
        }
    }
}
