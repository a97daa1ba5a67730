import QtQuick
import Pelloquin.Gameplay

// Read in order, each number grows by one more than the step before.
NumericalSample {
    entries: ["1", "2", "4", "7", "11", "16", "22", "?"]

    GridFigure { rows: 2; columns: 4; slotWidth: 300 }
}
