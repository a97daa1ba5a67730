import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Services
import Pelloquin.Pages

SettingsPage {
    id: page

    required property AudioManager audio
    required property NotificationsManager notifications

    pageName: PageName.Settings
    privacySettings: privacy

    PageBody {
        hasBackArrowBadge: false
        title: qsTrId("settings.title")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: Style.gap / 2

            SectionTitle { text: qsTrId("settings.language") }
            Card {
                PopupButton {
                    objectName: "languageButton"
                    targetPopup: Popup.Language

                    RowFace { icon: "language"; text: page.languageName }
                    Chevron {}
                }
            }

            SectionTitle { text: qsTrId("settings.whilePlaying") }
            Card {
                OptionRow {
                    objectName: "timerSwitch"
                    icon: "timer"
                    text: qsTrId("option.timer")
                    optionData { optionName: Option.Timer; customIdentifier: "Timer"; defaultIsOn: true }
                }
                OptionRow {
                    objectName: "difficultySwitch"
                    icon: "signal_cellular_alt"
                    text: qsTrId("option.difficulty")
                    optionData { optionName: Option.Difficulty; customIdentifier: "Difficulty"; defaultIsOn: true }
                }
                OptionRow {
                    objectName: "skipConfirmationSwitch"
                    icon: "skip_next"
                    text: qsTrId("option.skipConfirmation")
                    optionData { optionName: Option.SkipConfirmation; customIdentifier: "SkipConfirmation"; defaultIsOn: true }
                }
                OptionRow {
                    visible: false
                    text: qsTrId("option.autoCheck")
                    optionData { optionName: Option.AutoCheck; customIdentifier: "AutoCheck" }
                }
                PopupButton {
                    objectName: "divisionSignButton"
                    targetPopup: Popup.DivisionSign

                    RowFace { icon: "calculate"; text: qsTrId("settings.divisionSign") }
                    Chevron {}
                }
            }

            SectionTitle { text: qsTrId("settings.soundAndTouch") }
            Card {
                OptionRow {
                    objectName: "soundSwitch"
                    icon: "volume_up"
                    text: qsTrId("option.sound")
                    optionData { optionName: Option.Sound; customIdentifier: "Sound"; defaultIsOn: true }
                    valueChanged: Call { target: page.audio; handler: "UpdateAudioMixerVolume" }
                }
                OptionRow {
                    objectName: "hapticsSwitch"
                    icon: "vibration"
                    text: qsTrId("option.haptics")
                    optionData { optionName: Option.Haptics; customIdentifier: "Haptics"; defaultIsOn: true }
                }
                PopupButton {
                    objectName: "remindersButton"
                    targetPopup: Popup.RequestNotifications
                    visible: page.notifications.canShowNotificationsRequest

                    RowFace { icon: "notifications"; text: qsTrId("settings.reminders") }
                    Chevron {}
                }
                OptionRow {
                    visible: false
                    text: qsTrId("option.theme")
                    optionData { optionName: Option.Theme; customIdentifier: "Theme" }
                }
            }

            SectionTitle { text: qsTrId("settings.privacy") }
            Card {
                PopupButton {
                    objectName: "deleteRankingData"
                    targetPopup: Popup.DeleteRankingData

                    RowFace { icon: "person_remove"; text: qsTrId("deleteRanking.entry") }
                    Chevron {}
                }
                CustomClickAnimation {
                    id: privacy
                    objectName: "privacyButton"
                    visible: false

                    RowFace { icon: "privacy_tip"; text: qsTrId("consent.title") }
                    Chevron {}
                }
            }
        }
    }
}
