import QtQuick
import Pelloquin.Framework
import Pelloquin.Gameplay

// Opened with --scene recording, to film a promotional clip: a list of puzzles played against a count-down,
// with a cursor that the screen recording shows. Nothing in it is saved or reported.
RecordingSceneManager {
    playCanvases: [portrait, square, landscape]
    cursorTexture: cursor
    hotSpot: Qt.point(4, 4)
    failSound: SoundName.Alert

    AudioManager {
        Sound { soundName: SoundName.GeneralClick; clip: "qrc:/sounds/click.wav"; volume: 0.6 }
        Sound { soundName: SoundName.Key; clip: "qrc:/sounds/key.wav" }
        Sound { soundName: SoundName.Alert; clip: "qrc:/sounds/alert.wav" }
        Sound { soundName: SoundName.WinPage; clip: "qrc:/sounds/win.wav" }
    }

    RecordingCanvas { id: portrait; objectName: "portraitCanvas"; framing: RecordingType.Portrait }
    RecordingCanvas { id: square; objectName: "squareCanvas"; framing: RecordingType.Square }
    RecordingCanvas { id: landscape; objectName: "landscapeCanvas"; framing: RecordingType.Landscape }

    Image { id: cursor; objectName: "cursor"; source: "qrc:/art/cursor.svg"; sourceSize: Qt.size(48, 72) }
}
