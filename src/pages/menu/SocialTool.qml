import QtQuick
import Pelloquin.Gameplay
import Pelloquin.Services

SocialMediaButton {
    property alias icon: face.icon
    property alias text: face.text

    rewardValueText: face.priceLabel

    ToolFace { id: face }
}
