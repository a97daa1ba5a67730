import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// A filled hexagon that stands on a corner, grey unless it is `themed`.
Picture {
    property bool themed: false

    width: 330
    height: width * 1.12
    art: "hexagon"
    color: themed ? Theme.mainColor : Style.surface
    tag: themed ? Theme.tag : ""
}
