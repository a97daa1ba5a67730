import QtQuick
import Pelloquin.Gameplay
import Pelloquin.Services

SocialMediaButton {
    property alias icon: face.icon
    property alias text: face.text

    width: parent.width / 4
    rewardValueText: face.priceLabel

    ToolFace { id: face }
}
