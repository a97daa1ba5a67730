import QtQuick
import Pelloquin.Shell

// All text. It is plain, so that nothing a player or a server wrote is ever read as markup.
// Given a width, a single line shrinks to fit it; with `wrapMode` set it wraps instead. One that `wrapsToFit`
// breaks a text that is too long at its words into as many lines as its height holds, and shrinks only what
// still does not fit, such as a word longer than a line. Fitting lays the text out several times, so a text is
// fitted only while it is too long.
Text {
    property bool themed: false
    readonly property string tag: themed ? Theme.tag : ""
    property int size: Style.bodySize
    property int weight: Font.DemiBold
    property bool wrapsToFit: false

    color: themed ? Theme.mainColor : Style.text
    font.family: Style.fontFamily
    font.pixelSize: size
    font.weight: weight
    wrapMode: wrapsToFit ? Text.WordWrap : Text.NoWrap
    fontSizeMode: implicitWidth <= width ? Text.FixedSize : wrapsToFit ? Text.Fit : wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size / 2
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
