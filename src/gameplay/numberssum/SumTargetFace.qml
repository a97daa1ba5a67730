import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a target: in the theme colour while its line is open, red when wrong, an outline once correct.
Item {
    id: face

    property alias text: textValue.text
    property int cellState: NumbersSumMainCellState.Default
    readonly property bool isCorrect: cellState === NumbersSumMainCellState.Correct
    readonly property bool isWrong: cellState === NumbersSumMainCellState.Wrong
    readonly property color correctColor: Style.greyedOut
    // Light enough to carry black text.
    readonly property color wrongColor: Qt.lighter(Style.alarm, 1.1)
    readonly property real side: Math.min(width, height)
    readonly property real radius: side * 0.22

    Surface { anchors.fill: parent; radius: face.radius; visible: !face.isCorrect && !face.isWrong; themed: true }
    Surface { anchors.fill: parent; radius: face.radius; visible: face.isWrong; color: face.wrongColor }
    Outline { radius: face.radius; visible: face.isCorrect; color: face.correctColor; thickness: Style.hairline }
    Label {
        id: textValue
        anchors.centerIn: parent
        size: 28 + face.side * 0.27
        weight: Font.ExtraBold
        // The largest sum has two digits, which always fit.
        fontSizeMode: Text.FixedSize
        color: face.isCorrect ? face.correctColor : Style.textOnTheme
    }
}
