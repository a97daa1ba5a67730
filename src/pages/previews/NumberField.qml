import QtQuick
import Pelloquin.Shell

// A short field for one number of a puzzle.
TextField {
    width: 280
    maximumLength: 3
    input.inputMethodHints: Qt.ImhDigitsOnly
    input.validator: IntValidator { bottom: 0; top: 999 }
}
