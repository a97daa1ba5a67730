import QtQuick
import Pelloquin.Shell
import Pelloquin.Gameplay

// The look of a blank.
CrossMathSquare {
    color: Style.ground
    border { color: Style.greyedOut; width: Style.hairline }
}
