import QtQuick
import Pelloquin.Gameplay

SticksEntryView {
    width: MatchStyle.length

    StickSlotView { down: -0.18; slotHorizontal: true; slotLocked: true }
    StickSlotView { down: 0.18; slotHorizontal: true; slotLocked: true }
}
