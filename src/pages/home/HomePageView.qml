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
            anchors { centerIn: parent; verticalCenterOffset: -500 }
            width: parent.width
            height: 1600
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
                ModeCard {
                    gameReference: true
                    secondaryGame: SecondaryGame.Gridlore
                    name: qsTrId("gridlore.name")
                    tagline: qsTrId("gridlore.tagline")
                    // In the look of the other cards: greys, and the theme's colour for the one path.
                    picture: Item {
                        width: 640
                        height: 640

                        Picture { anchors.fill: parent; art: "promotion/gridlore-tiles" }
                        Picture { anchors.fill: parent; art: "promotion/gridlore-path"; color: Theme.mainColor; tag: Theme.tag }
                    }

                    Label { anchors { fill: parent; margins: Style.gap } text: qsTrId("gridlore.alsoByUs"); size: Style.captionSize; themed: true }
                }
            }
            CarouselArrow { objectName: "previousCard"; x: -12; anchors.verticalCenter: parent.verticalCenter; carousel: cards; forward: false }
            CarouselArrow { objectName: "nextCard"; x: parent.width - width + 12; anchors.verticalCenter: parent.verticalCenter; carousel: cards; forward: true }
            Dots { id: dots; anchors { top: parent.bottom; topMargin: 64; horizontalCenter: parent.horizontalCenter } }
        }
        PrimaryButton {
            id: play
            objectName: "playButton"
            anchors { top: scroll.bottom; topMargin: 180; horizontalCenter: parent.horizontalCenter }
            width: cards.width
            text: cards.currentIndex < cards.count - 1 ? qsTrId("home.play") : qsTrId("gridlore.try")
            clickEvent: Call { target: page; handler: "Button_Select" }
        }
        Row {
            anchors { top: play.bottom; topMargin: 130; horizontalCenter: parent.horizontalCenter }
            spacing: 24

            HomeTile { objectName: "dailyTile"; targetPage: PageName.DailyPuzzle; badgeName: BadgeName.DailyPuzzle; icon: "calendar_today"; text: qsTrId("daily.tile") }
            HomeTile { objectName: "challengesTile"; targetPage: PageName.Challenges; badgeName: BadgeName.Challenges; icon: "military_tech"; text: qsTrId("challenges.title") }
            HomeTile { objectName: "spinTile"; targetPage: PageName.Roulette; badgeName: BadgeName.Roulette; icon: "casino"; text: qsTrId("roulette.title") }
            HomeTile { objectName: "rankingsTile"; targetPage: PageName.Rankings; badgeName: BadgeName.Ranking; icon: "leaderboard"; text: qsTrId("rankings.title") }
        }
    }
}
