import QtQuick
import Pelloquin.Engine
import Pelloquin.Shell
import Pelloquin.Pages

AvatarsScroll {
    width: face.width
    height: face.height
    entryTemplate: AvatarEntry {
        id: entry
        objectName: sprite
        width: 218
        height: 218
        selection: frame

        Picture { anchors { fill: parent; margins: 20 } art: entry.sprite }
        Outline { id: frame; objectName: "chosenAvatar"; radius: width / 2; thickness: 10; themed: true }
    }

    GroupedScrollFace { id: face }
}
