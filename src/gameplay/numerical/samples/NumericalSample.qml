import QtQuick
import Pelloquin.Gameplay

// A figure with its `entries`, made small for a card.
Item {
    default property alias figure: visual.figure
    property alias entries: visual.entries

    width: 900
    height: 860

    data: SampleTemplateVisual { id: visual; anchors.centerIn: parent; scale: 0.68 }
}
