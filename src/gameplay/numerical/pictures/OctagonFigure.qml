import QtQuick
import Pelloquin.Gameplay

// Eight fields, of which those that face each other have the same shade.
WheelFigure {
    art: "numerical/octagon"

    SlotRing { count: 8; radius: 400; slotWidth: 240 }
}
