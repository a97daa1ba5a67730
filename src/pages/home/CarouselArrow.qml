import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell

// Turns a carousel by one page. It is greyed out at the carousel's end.
CustomClickAnimation {
    id: arrow

    required property SnapCarousel carousel
    required property bool forward

    clickEvent: Call { target: arrow.carousel; handler: arrow.forward ? "Next" : "Previous" }

    IconFace {
        name: arrow.forward ? "chevron_right" : "chevron_left"
        color: arrow.carousel.currentIndex === (arrow.forward ? arrow.carousel.count - 1 : 0) ? Style.line : Style.mutedText
    }
}
