import QtQuick
import Pelloquin.Gameplay

// Six fields around a seventh.
WheelFigure {
    art: "numerical/hexagon"

    SlotRing { count: 6; radius: 368; slotWidth: 240 }
    SlotRing { count: 1; slotWidth: 240 }
}
