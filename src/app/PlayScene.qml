import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Economy
import Pelloquin.Gameplay
import Pelloquin.Services
import Pelloquin.Pages
import Pelloquin.App

// The main scene: every manager, page and service, from back to front.
Item {
    GameManager {
        CrossMathGeneration {}
        NumbersSumGeneration {}
        InteractivePuzzleGeneration {}
    }

    CoinsWallet {}
    MonetizationManager {
        // A harder puzzle takes longer, so it pays more; even the hardest pays less than a hint costs.
        defaultWinRewards: ({ Easy: 10, Medium: 15, Hard: 20, Expert: 25 })
    }
    BadgeManager {}
    AdsManager {}
    AnalyticsServices {}
    ExternalLinksManager { id: linksManager }
    RankingManager { rankingPage: rankings; requestDelay: 0.2 }
    NotificationsManager { id: notificationsManager }
    UpdateManager { updateAvailableSideNav: menu.updateEntry }
    ServicesInitializer { servicesOrder: [ServiceType.Advertising, ServiceType.Analytics, ServiceType.Notifications] }

    AudioManager {
        id: audioManager

        Sound { soundName: SoundName.GeneralClick; clip: "qrc:/sounds/click.wav"; volume: 0.6 }
        Sound { soundName: SoundName.Switch; clip: "qrc:/sounds/switch.wav"; volume: 0.6 }
        Sound { soundName: SoundName.Key; clip: "qrc:/sounds/key.wav" }
        Sound { soundName: SoundName.Alert; clip: "qrc:/sounds/alert.wav" }
        Sound { soundName: SoundName.WinPage; clip: "qrc:/sounds/win.wav" }
        Sound { soundName: SoundName.Roulette; clip: "qrc:/sounds/roulette.wav" }
    }

    NavigationManager {
        id: navigationManager
        anchors.fill: parent
        sideNavigation: menu.navigation

        WelcomePageView {}
        HomePageView { navigation: navigationManager }
        PlayPageView {}
        LevelPageView {}
        WinPageView {}
        StatsPageView { id: stats }
        ProfilePageView {}
        RankingPageView { id: rankings }
        SettingsPageView { audio: audioManager; notifications: notificationsManager }
        ColorsPageView { id: colors }
        ColorsCreatorPageView { colorsPage: colors }
        InstructionsPageView {}
        // Set up before the challenges, which ask it how many days are left to play.
        DailyPuzzlePageView { id: daily }
        AwardsPageView { monthlyPuzzleData: daily.monthlyDataSo }
        RoulettePageView {}
        ChallengesPageView { id: challenges }
        TutorialsPageView {}
        MultiplayerFinderPageView {}
        PuzzleSubmissionPageView {}
    }

    MainMenu { id: menu; links: linksManager }

    PopupManager {
        anchors.fill: parent

        PopupTemplate { popupName: Popup.ChallengesReward; ChallengesPopupView { challengesPage: challenges } }
        PopupTemplate { popupName: Popup.ConnectivityPopup; ConnectivityPopupView {} }
        PopupTemplate { popupName: Popup.DeleteRankingData; DeleteRankingDataPopupView {} }
        PopupTemplate { popupName: Popup.DailyReward; DailyRewardPopupView {} }
        PopupTemplate { popupName: Popup.DivisionSign; DivisionSymbolPopupView {} }
        PopupTemplate { popupName: Popup.FeedbackContact; FeedbackContactPopupView {} }
        PopupTemplate { popupName: Popup.GetMoreCoins; GetMoreCoinsPopupView {} }
        PopupTemplate { popupName: Popup.Language; LanguagePopupView {} }
        PopupTemplate { popupName: Popup.NeedHelp; NeedHelpPopupView {} }
        PopupTemplate { popupName: Popup.RateUs; RateUsPopupView {} }
        PopupTemplate { popupName: Popup.RemakeTutorial; RemakeTutorialPopupView {} }
        PopupTemplate { popupName: Popup.RequestNotifications; RequestNotificationsPopupView {} }
        PopupTemplate { popupName: Popup.ReportIssue; ReportBugPopupView {} }
        PopupTemplate { popupName: Popup.ResetStats; ResetStatsPopupView { statsPage: stats } }
        PopupTemplate { popupName: Popup.ResumeGame; ResumeGamePopupView {} }
        PopupTemplate { popupName: Popup.RouletteReward; RoulettePopupView {} }
        PopupTemplate { popupName: Popup.SkipConfirmation; SkipConfirmationPopupView {} }
        PopupTemplate { popupName: Popup.UpdateAvailable; UpdatePopupView {} }
    }

    FullScreenManager {
        anchors.fill: parent

        GridlorePageView { links: linksManager }
    }

    Toasts {}
    DesktopSheets {}
}
