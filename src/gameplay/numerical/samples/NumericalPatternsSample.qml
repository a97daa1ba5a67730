import QtQuick
import Pelloquin.Gameplay

// The hub is one more than the sum of the rim.
NumericalSample {
    entries: ["2", "5", "6", "3", "1", "4", "7", "8", "8", "10", "6", "?"]

    CircleFigure {}
}
