import QtQuick
import Pelloquin.Gameplay

SticksEntryView {
    StickSlotView { down: -1; slotHorizontal: true }
    StickSlotView { down: -0.5; across: 0.5 }
    StickSlotView { down: -0.5; across: -0.5 }
    StickSlotView { slotHorizontal: true }
    StickSlotView { down: 0.5; across: 0.5 }
    StickSlotView { down: 0.5; across: -0.5 }
    StickSlotView { down: 1; slotHorizontal: true }
}
