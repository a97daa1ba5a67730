import QtQuick
import Pelloquin.Gameplay

// Four equations in a ring, of which the top one has just been solved. The "/" stands for the player's division
// sign.
Grid {
    columns: 5
    spacing: 8

    Repeater {
        model: ["8", "+", "4", "=", "12",
                "−", "", "", "", "/",
                "?", "", "", "", "?",
                "=", "", "", "", "=",
                "2", "×", "2", "=", "4"]

        Item {
            id: place

            required property int index
            required property string modelData

            width: 156
            height: width

            CrossMathSlotFace { visible: place.modelData === "?" }
            CrossMathTileFace {
                visible: place.modelData !== "" && place.modelData !== "?" && place.modelData !== "/"
                text: place.modelData
                tint { themed: true; visible: place.index < 5 }
                frame { themed: true; visible: place.index === 2 }
            }
            Loader {
                anchors.fill: parent
                active: place.modelData === "/"

                sourceComponent: DivisionSymbolPicker {
                    objectName: "sampleDivision"

                    CrossMathTileFace { text: "/" }
                    CrossMathTileFace { text: ":" }
                    CrossMathTileFace { text: "÷" }
                }
            }
        }
    }
}
