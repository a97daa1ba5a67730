import QtQuick
import Pelloquin.Gameplay

// The sign adds, and then takes the sum five times.
NumericalSample {
    entries: ["1 Δ 2 = 15", "3 Δ 1 = 20", "4 Δ 5 = 45", "6 Δ 2 = ?"]

    RowsFigure { rows: 4; slotWidth: 1100 }
}
