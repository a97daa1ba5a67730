import QtQuick
import Pelloquin.Gameplay

// The first digit is written twice.
NumericalSample {
    entries: ["12", "112", "47", "447", "85", "885", "39", "?"]

    ArrowsFigure {}
}
