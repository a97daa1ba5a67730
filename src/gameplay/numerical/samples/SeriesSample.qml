import QtQuick
import Pelloquin.Gameplay

// Each number is seven more than the last.
NumericalSample {
    entries: ["7", "14", "21", "28", "35", "42", "49", "?"]

    OctagonFigure {}
}
