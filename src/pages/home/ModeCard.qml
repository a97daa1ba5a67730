import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

// A category's picture, name and tagline, above a pill whose content is the card's children.
PuzzleSelection {
    id: card

    default property alias pillContent: pill.data
    property alias name: name.text
    property alias tagline: tagline.text
    property alias picture: picture.sourceComponent

    objectName: "card"
    width: ListView.view ? ListView.view.width : 0
    height: ListView.view ? ListView.view.height : 0

    Surface { anchors.fill: parent; radius: Style.cardRadius; color: Style.card }
    Outline { radius: Style.cardRadius; color: Style.raised; thickness: Style.hairline }
    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Style.gap; bottom: texts.top }

        // Only the cards that a swipe can bring into view are drawn, so that Home neither paints nor holds
        // the pictures of cards that the player has not turned to. A picture is made the first time that its
        // card comes near and then kept, as a swipe back must not wait for it to be made again.
        CategoryPicture {
            id: picture
            anchors.centerIn: parent
            category: card.puzzleCategory
            active: false
            visible: !!card.ListView.view && Math.abs(card.ObjectModel.index - card.ListView.view.currentIndex) <= 1
        }
        Binding { target: picture; property: "active"; value: true; when: picture.visible; restoreMode: Binding.RestoreNone }
    }
    Column {
        id: texts
        anchors { left: parent.left; right: parent.right; margins: Style.gap; bottom: pill.top; bottomMargin: 64 }
        spacing: 12

        Label {
            id: name
            width: parent.width
            text: GameDataLocalizationSo.puzzleCategoryLocalizations[card.puzzleCategory]
            size: Style.titleSize
            weight: Font.ExtraBold
        }
        Label { id: tagline; width: parent.width; size: 52; weight: Font.Medium; color: Style.mutedText }
    }
    Surface {
        id: pill
        anchors { bottom: parent.bottom; bottomMargin: 88; horizontalCenter: parent.horizontalCenter }
        width: 800
        height: Style.touchSize
        radius: height / 2
    }
}
