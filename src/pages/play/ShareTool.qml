import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Services

// Shares a picture of the puzzle, in which the game's name stands in place of the tools.
ShareButton {
    required property Item signature

    objectName: "shareButton"
    sharePlace: SharePlace.PuzzlePage
    rewardText: face.priceLabel
    shareDisableObjects: [parent]
    shareEnableObjects: [signature]

    ToolFace { id: face; icon: "share"; text: qsTrId("tool.share") }
}
