pragma Singleton
import QtQuick

// Every colour, size and radius of the interface, by its role. The theme colour is `Theme.mainColor`.
QtObject {
    readonly property color ground: "#000000"
    readonly property color card: "#0E0E10"
    readonly property color surface: "#1C1C1E"
    readonly property color raised: "#2C2C2E"
    readonly property color line: "#3A3A3C"
    readonly property color text: "#FCFCFC"
    readonly property color mutedText: "#A7A7A7"
    readonly property color greyedOut: "#59595B"
    readonly property color textOnTheme: "#000000"
    readonly property color alarm: "#D92D20"
    readonly property color success: "#3DD68C"
    readonly property color coin: "#FFC83D"
    readonly property color coinRim: "#D99A00"
    readonly property color silver: "#C9CED6"
    readonly property color bronze: "#E0955B"

    // Each language's tables name the font that it is set in.
    readonly property string fontFamily: qsTrId("font.family")
    readonly property int heroSize: 148
    readonly property int titleSize: 100
    readonly property int headingSize: 68
    readonly property int bodySize: 58
    readonly property int captionSize: 48

    readonly property int columnWidth: 1440
    readonly property int contentWidth: 1200
    readonly property int boardWidth: 1300
    readonly property int headerHeight: 320
    readonly property int buttonHeight: 200
    readonly property int touchSize: 168
    readonly property int gap: 48
    readonly property int padding: 72

    readonly property int cardRadius: 88
    readonly property int tileRadius: 52
    readonly property int hairline: 4
    readonly property int stroke: 8
}
