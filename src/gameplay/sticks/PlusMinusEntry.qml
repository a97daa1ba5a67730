import QtQuick
import Pelloquin.Gameplay

// The bar lies on top, or the empty groove that crosses it would cut a minus in two.
SticksEntryView {
    width: MatchStyle.length

    StickSlotView { slotHorizontal: true; z: 1 }
    StickSlotView {}
}
