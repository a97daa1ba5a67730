import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Pages

HomePage {
    id: page

    required property NavigationManager navigation

    pageName: PageName.Home
    canResetBreadcrumbs: true
    swipeAllowed: false
    scrollPuzzles: scroll

    PageBody {
        title: qsTrId("game.name")
        hasBackArrow: false
        headerItems: [
            CustomClickAnimation {
                objectName: "menuButton"
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                clickEvent: Call { target: page.navigation; handler: "Button_OpenSideNav" }

                IconFace { name: "menu" }
                Badge { objectName: "menuBadge"; badgeName: BadgeName.Hamburger; badgePlace: BadgePlace.Hamburger }
            },
            CoinsPill {}
        ]

        ScrollPuzzles {
            id: scroll
            anchors { centerIn: parent; verticalCenterOffset: -290 }
            width: parent.width
            height: 1760
            carousel: cards
            scrollDots: dots

            Carousel {
                id: cards
                anchors.centerIn: parent
                width: Style.contentWidth - Style.gap
                height: parent.height
                spacing: Style.gap

                EndlessCard { puzzleCategory: PuzzleCategory.CrossMath; tagline: qsTrId("home.crossMath") }
                LevelCard { puzzleCategory: PuzzleCategory.Sticks; tagline: qsTrId("home.sticks") }
                EndlessCard { puzzleCategory: PuzzleCategory.NumbersSum; tagline: qsTrId("home.numbersSum") }
                EndlessCard { puzzleCategory: PuzzleCategory.InteractiveCalculation; tagline: qsTrId("home.interactiveCalculation") }
                LevelCard { puzzleCategory: PuzzleCategory.Calculation; tagline: qsTrId("home.calculation") }
                LevelCard { puzzleCategory: PuzzleCategory.Series; tagline: qsTrId("home.series") }
                LevelCard { puzzleCategory: PuzzleCategory.NumericalPatterns; tagline: qsTrId("home.numericalPatterns") }
                LevelCard { puzzleCategory: PuzzleCategory.SpecialPuzzles; tagline: qsTrId("home.specialPuzzles") }
            }
            CarouselArrow { objectName: "previousCard"; x: -12; anchors.verticalCenter: parent.verticalCenter; carousel: cards; forward: false }
            CarouselArrow { objectName: "nextCard"; x: parent.width - width + 12; anchors.verticalCenter: parent.verticalCenter; carousel: cards; forward: true }
            Dots { id: dots; anchors { top: parent.bottom; topMargin: 72; horizontalCenter: parent.horizontalCenter } }
        }
        PrimaryButton {
            objectName: "playButton"
            anchors { top: scroll.bottom; topMargin: 210; horizontalCenter: parent.horizontalCenter }
            width: cards.width
            text: qsTrId("home.play")
            clickEvent: Call { target: page; handler: "Button_Select" }
        }
    }
}
