import QtQuick
import Pelloquin.Shell

// One star of the rating. C++ marks it `selected` when it or a higher star is chosen.
CustomClickAnimation {
    property bool selected: false

    IconFace { name: parent.selected ? "star" : "star_border"; size: 150; color: parent.selected ? Style.coin : Style.mutedText }
}
