import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Gameplay
import Pelloquin.Services
import Pelloquin.Pages

SideMenu {
    id: menu

    required property ExternalLinksManager links
    readonly property alias updateEntry: update

    NavigationButton {
        objectName: "menuProfile"
        width: parent.width
        height: 280
        targetPage: PageName.Profile
        sideNavButton: true

        SideNavProfile {
            id: me
            anchors.fill: parent

            Portrait { id: portrait; view: me; x: Style.padding; y: 16; width: 200 }
            Column {
                anchors { left: portrait.right; right: parent.right; leftMargin: Style.gap; rightMargin: Style.padding; verticalCenter: portrait.verticalCenter }

                PlayerName { view: me; width: parent.width; size: Style.headingSize; weight: Font.Bold; horizontalAlignment: Text.AlignLeft }
                Label { text: qsTrId("menu.editProfile"); size: Style.captionSize; color: Style.mutedText }
            }
        }
    }
    CustomClickAnimation {
        id: update
        objectName: "menuUpdate"
        width: parent.width
        visible: false
        clickEvent: Call { target: menu.links; handler: "Button_UpdateLink" }

        RowFace {
            inset: Style.padding
            icon: "system_update"
            text: qsTrId("update.title")

            Badge { x: parent.width - 140; y: 50; badgeName: BadgeName.UpdateAvailable; badgePlace: BadgePlace.SideNavigation }
        }
    }
    MenuEntry { objectName: "menuStats"; targetPage: PageName.Stats; icon: "insights"; text: qsTrId("stats.title") }
    MenuEntry { objectName: "menuColors"; targetPage: PageName.Colors; icon: "palette"; text: qsTrId("colors.title") }
    MenuEntry { objectName: "menuInstructions"; targetPage: PageName.Instructions; icon: "help_outline"; text: qsTrId("instructions.title") }
    MenuEntry {
        objectName: "menuMultiplayer"
        targetPage: PageName.MultiplayerSearch
        icon: "public"
        text: qsTrId("playType.multiplayer")

        PreviewPill { anchors { right: parent.right; rightMargin: Style.padding; verticalCenter: parent.verticalCenter } }
    }
    MenuEntry {
        objectName: "menuSubmission"
        targetPage: PageName.PuzzleGenerator
        icon: "edit_note"
        text: qsTrId("submission.title")

        PreviewPill { anchors { right: parent.right; rightMargin: Style.padding; verticalCenter: parent.verticalCenter } }
    }
    MenuEntry { objectName: "menuSettings"; targetPage: PageName.Settings; icon: "settings"; text: qsTrId("settings.title") }
    FullScreenButton {
        objectName: "menuMoreGames"
        width: parent.width
        pageName: FullPage.Gridlore

        RowFace { inset: Style.padding; icon: "extension"; text: qsTrId("menu.moreGames") }
    }

    footer: [
        Row {
            width: parent.width

            ShareButton { objectName: "menuShare"; width: parent.width / 4; sharePlace: SharePlace.SideNavigation; ToolFace { icon: "share"; text: qsTrId("tool.share") } }
            Tool { objectName: "menuRate"; width: parent.width / 4; icon: "star"; text: qsTrId("menu.rate"); clickEvent: Call { target: menu.links; handler: "Button_RateUs" } }
            Tool { objectName: "menuContact"; width: parent.width / 4; icon: "mail"; text: qsTrId("menu.contact"); clickEvent: Call { target: menu.links; handler: "Button_ContactUs" } }
            BugReportButton { objectName: "menuReport"; width: parent.width / 4; ToolFace { icon: "flag"; text: qsTrId("menu.report") } }
        },
        Row {
            width: parent.width

            SocialTool { objectName: "menuFacebook"; platform: SocialPlatform.Facebook; icon: "thumb_up"; text: qsTrId("social.facebook") }
            SocialTool { platform: SocialPlatform.Instagram; icon: "photo_camera"; text: qsTrId("social.instagram") }
            SocialTool { platform: SocialPlatform.TikTok; icon: "music_note"; text: qsTrId("social.tikTok") }
            SocialTool { platform: SocialPlatform.Youtube; icon: "smart_display"; text: qsTrId("social.youtube") }
        },
        // The links keep to the margin, each at its own side.
        Row {
            width: parent.width

            LegalLink { objectName: "menuTerms"; alignment: Text.AlignLeft; text: qsTrId("menu.terms"); clickEvent: Call { target: menu.links; handler: "Button_TermsAndConditions" } }
            LegalLink { objectName: "menuPrivacy"; alignment: Text.AlignRight; text: qsTrId("menu.privacy"); clickEvent: Call { target: menu.links; handler: "Button_PrivacyPolicy" } }
        }
    ]
}
