import QtQuick
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.App

LoadingManager {
    background: logo

    DynamicFPSManager {}
    DeepLinkingManager {}
    TransitionOverlay {}

    Logo { id: logo; anchors.centerIn: parent; opacity: 0 }
}
