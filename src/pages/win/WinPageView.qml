import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Framework
import Pelloquin.Economy
import Pelloquin.Services
import Pelloquin.Pages

WinPage {
    id: page

    pageName: PageName.Win
    canTrackBreadcrumbs: false
    canResetBreadcrumbs: true
    levelsCompleted: levels
    newPuzzleCompleted: summary
    dailyPuzzleCompleted: trophy
    winCoins: coins
    difficultyOrchestrator: sheet
    baseElements: buttons
    starsFx: stars
    newGameButton: newGame
    homeStroke: homeOutlined
    homeFill: homeFilled

    PageBody {
        hasBackArrow: false
        headerItems: [
            ShareButton {
                objectName: "winShare"
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                sharePlace: SharePlace.WinPage

                IconFace { name: "share" }
            },
            CoinsPill {}
        ]

        // Between the header and the headline, so that the stars never cross the title or the coins.
        Stars { id: stars; anchors.centerIn: medal; width: Style.contentWidth; height: medal.height + 120; visible: false }
        Surface {
            id: medal
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            width: 380
            height: width
            radius: width / 2
            themed: true
            strength: 0.16

            Outline { radius: width / 2; themed: true }
            Icon { anchors.centerIn: parent; name: page.skipUsed ? "skip_next" : "check"; size: 240; themed: true }
        }
        Item {
            id: stage
            anchors { top: medal.bottom; topMargin: 90; bottom: parent.bottom; bottomMargin: 200; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth

            ComponentWinCoins {
                id: coins
                objectName: "winCoins"
                anchors.fill: parent
                visible: false
                coinsText: coinsAmount
                claim: claimButtons

                Label { id: coinsTitle; y: Math.max(0, (claimButtons.y - 500) / 2 - 60); width: parent.width; text: qsTrId("win.solved"); size: Style.heroSize; weight: Font.ExtraBold }
                Label { anchors { top: coinsTitle.bottom; topMargin: 24 } width: parent.width; text: qsTrId("win.reward"); color: Style.mutedText; weight: Font.Medium }
                Surface {
                    anchors { top: coinsTitle.bottom; topMargin: 190; horizontalCenter: parent.horizontalCenter }
                    width: coinsAmount.width + 2 * Style.padding
                    height: 260
                    radius: height / 2

                    CoinAmount {
                        id: coinsAmount
                        objectName: "winCoinsAmount"
                        anchors.centerIn: parent
                        size: Style.heroSize
                    }
                }
                ClaimButtons {
                    id: claimButtons
                    anchors.bottom: parent.bottom
                    placementName: AdPlacementName.WinPageReward
                }
            }
            ComponentDailyPuzzleCompleted {
                id: trophy
                objectName: "monthTrophy"
                anchors.fill: parent
                visible: false
                trophyImage: trophyPicture
                monthText: month
                fillImage: bar
                monthProgressText: monthProgress

                Label { id: trophyTitle; objectName: "dailyTitle"; y: 60; width: parent.width; text: page.skipUsed ? qsTrId("win.dailySkipped") : qsTrId("win.dailyDone"); size: Style.titleSize; weight: Font.ExtraBold }
                Surface {
                    anchors { top: trophyTitle.bottom; topMargin: 80 }
                    width: parent.width
                    height: 760
                    radius: Style.cardRadius * 0.75

                    Image { id: trophyPicture; anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 300; height: 300; source: "qrc:/art/win/cup.svg"; sourceSize: Qt.size(300, 300); fillMode: Image.PreserveAspectFit }
                    Label { id: month; objectName: "monthName"; y: 410; width: parent.width; size: Style.headingSize; weight: Font.Bold }
                    ProgressBar { id: bar; objectName: "monthBar"; x: Style.padding; y: 540; width: parent.width - 2 * x; height: 36; radius: 18 }
                    Label { id: monthProgress; objectName: "monthProgress"; y: 620; width: parent.width; color: Style.mutedText }
                }
            }
            ComponentNewPuzzleCompleted {
                id: summary
                objectName: "winSummary"
                anchors.fill: parent
                visible: false
                topText: headline
                puzzleCompletedLocalizedTexts: [qsTrId("win.solved"), qsTrId("win.headline.2"), qsTrId("win.headline.3"), qsTrId("win.headline.4"), qsTrId("win.headline.5")]
                puzzleCompletedSkipUsedLocalizedTexts: [qsTrId("win.skipped")]
                wonPointsText: wonPoints.value
                totalPointsText: totalPoints.value
                challengesRow: challenges
                challengesProgressText: challenges.value
                challengesBadge: challengesBadge
                challengesBadgeText: challengesBadgeCount
                challengesButtonText: challengesButton
                claimLabel: qsTrId("win.claimChallenges")
                previewLabel: qsTrId("win.challenges")

                Label { id: headline; objectName: "winHeadline"; y: 60; width: parent.width; size: Style.heroSize; weight: Font.ExtraBold }
                Card {
                    anchors { top: headline.bottom; topMargin: 80 }

                    SummaryRow { objectName: "difficulty"; caption: qsTrId("win.difficulty"); value.text: GameDataLocalizationSo.puzzleDifficultyLocalizations[page.difficulty] }
                    SummaryRow { id: wonPoints; objectName: "wonPoints"; caption: qsTrId("win.pointsWon"); value.themed: true }
                    SummaryRow { id: totalPoints; objectName: "totalPoints"; caption: qsTrId("win.totalPoints") }
                    SummaryRow {
                        id: challenges
                        objectName: "challenges"
                        caption: qsTrId("win.challenges")

                        Rectangle {
                            id: challengesBadge
                            objectName: "challengesBadge"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(height, challengesBadgeCount.width + 36)
                            height: 72
                            radius: height / 2
                            color: Style.alarm
                            visible: false

                            Label { id: challengesBadgeCount; anchors.centerIn: parent; size: 44; weight: Font.Bold }
                        }
                    }
                }
            }
            ComponentLevelsCompleted {
                id: levels
                objectName: "levelsCompleted"
                anchors.fill: parent
                visible: false
                topText: levelsHeadline
                puzzleCompletedLocalizedTexts: [qsTrId("win.allLevels.1"), qsTrId("win.allLevels.2")]

                Label { id: levelsHeadline; objectName: "levelsHeadline"; y: 60; width: parent.width; size: Style.heroSize; weight: Font.ExtraBold }
                Paragraph { anchors { top: levelsHeadline.bottom; topMargin: 60 } width: parent.width; text: qsTrId("win.allLevelsText") }
            }
        }
        Column {
            id: buttons
            anchors { bottom: parent.bottom; bottomMargin: 200; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            spacing: Style.gap
            visible: false
            opacity: 0

            PrimaryButton {
                id: newGame
                objectName: "newGameButton"
                text: qsTrId("win.newGame")
                visible: false
                clickEvent: Call { target: page; handler: "Button_NewGame" }
            }
            Row {
                width: parent.width
                spacing: Style.gap

                Item {
                    width: (parent.width - parent.spacing) / 2
                    height: Style.buttonHeight

                    SecondaryButton {
                        id: homeOutlined
                        objectName: "homeButton"
                        text: qsTrId("win.home")
                        visible: false
                        clickEvent: Call { target: page; handler: "Button_Home" }
                    }
                    PrimaryButton {
                        id: homeFilled
                        objectName: "homeButton"
                        text: qsTrId("win.home")
                        visible: false
                        clickEvent: Call { target: page; handler: "Button_Home" }
                    }
                }
                SecondaryButton {
                    id: challengesButton
                    objectName: "challengesButton"
                    width: (parent.width - parent.spacing) / 2
                    text: qsTrId("win.challenges")
                    clickEvent: Call { target: page; handler: "Button_Challenges" }
                }
            }
        }
    }
    DifficultySheetView { id: sheet }
}
