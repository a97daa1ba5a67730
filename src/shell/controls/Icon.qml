import QtQuick
import Pelloquin.Shell

// A Material icon, by its name.
Label {
    property string name

    text: name
    size: 92
    width: size
    height: size
    weight: Font.Normal
    font.family: "Material Icons"
    fontSizeMode: Text.FixedSize
}
