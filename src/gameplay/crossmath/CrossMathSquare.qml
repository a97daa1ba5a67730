import QtQuick
import Pelloquin.Shell

// A rounded square over its parent. It is drawn at one size and scaled, so resizing lays out no text.
Surface {
    width: 200
    height: width
    radius: 32
    scale: parent.width / width
    transformOrigin: Item.TopLeft
}
