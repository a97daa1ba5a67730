import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Services
import Pelloquin.App

LoadingManager {
    background: logo

    DynamicFPSManager {}
    DeepLinkingManager {}
    ConsentManager {}
    TransitionOverlay {}

    Logo { id: logo; anchors.centerIn: parent; opacity: 0 }
}
