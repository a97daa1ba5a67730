import QtQuick
import Pelloquin.Gameplay

// Four quarters, each with two slots at the rim and one at the hub. The rim's eight come first.
WheelFigure {
    art: "numerical/circle"

    SlotRing { count: 8; radius: 452; turn: 22.5; slotWidth: 200; size: 92 }
    SlotRing { count: 4; radius: 190; turn: 45; slotWidth: 196; size: 92 }
}
