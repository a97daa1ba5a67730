import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// What the three kinds of character share: their size, and the matches they are made of.
SticksEntry {
    width: MatchStyle.pitch + MatchStyle.thickness
    height: 2 * MatchStyle.pitch + MatchStyle.thickness

    stick: Stick {
        objectName: "stick"
        width: Style.touchSize
        height: MatchStyle.length
        head: match.head
        body: match.body
        secondaryBody: match.shade
        headColor: MatchStyle.head
        headColorLocked: MatchStyle.lockedHead
        mainBodyColorLocked: MatchStyle.lockedWood
        secondaryBodyColorLocked: MatchStyle.lockedWoodShade

        Match { id: match }
    }
}
