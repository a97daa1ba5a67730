import QtQuick
import Pelloquin.Shell

Rectangle {
    width: 76
    height: width
    radius: width / 2
    color: Style.coin

    Outline { anchors.margins: parent.width * 0.17; radius: width / 2; thickness: parent.width * 0.07; color: Style.coinRim }
}
