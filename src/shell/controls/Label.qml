import QtQuick
import Pelloquin.Shell

// All text. It is plain, so that nothing a player or a server wrote is ever read as markup.
// Given a width, a single line shrinks to fit it; with `wrapMode` set it wraps instead. Fitting lays the
// text out several times, so a line is fitted only while it is too long.
Text {
    property bool themed: false
    readonly property string tag: themed ? Theme.tag : ""
    property int size: Style.bodySize
    property int weight: Font.DemiBold

    color: themed ? Theme.mainColor : Style.text
    font.family: Style.fontFamily
    font.pixelSize: size
    font.weight: weight
    fontSizeMode: wrapMode === Text.NoWrap && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size / 2
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
