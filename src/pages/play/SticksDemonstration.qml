import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Gameplay

// 7 + 5 = 10 becomes 1 + 9 = 10. Everything is placed to meet the fixed path of the animation.
SticksHowToPlayAnimation {
    id: demo

    readonly property real matchScale: 190 / MatchStyle.pitch

    width: 1450
    height: 1050
    enabled: false
    stickRect: stick
    stickHeadImage: match.head
    slotBody: five.children[1]
    hand: pointer
    initialStickPos: Qt.point(158.8, -87.4)
    initialHandPos: Qt.point(420, -120)

    Row {
        x: 158.8 - one.width / 2 * scale
        y: 87.4 - MatchStyle.thickness / 2 * scale
        scale: demo.matchScale
        transformOrigin: Item.TopLeft
        spacing: 36.4

        // With the moving match above it, this is the 7.
        DigitEntry { id: one; sample: "1" }
        PlusMinusEntry { sample: "+" }
        DigitEntry { id: five; sample: "5" }
        EqualEntry { sample: "=" }
        DigitEntry { sample: "1" }
        Item { width: 1; height: 1 }
        DigitEntry { sample: "0" }
    }
    Node {
        id: stick
        anchorPreset: AnchorPresets.TopLeft
        scale: demo.matchScale

        Match { id: match }
    }
    Hand { id: pointer; fingertip: Qt.point(-295, -64) }
}
