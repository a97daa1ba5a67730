import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

ProfilePage {
    id: page

    pageName: PageName.Profile
    usernameInput: name

    PageBody {
        title: qsTrId("profile.title")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: Style.gap / 2

            SectionTitle { text: qsTrId("profile.name") }
            TextField { id: name; objectName: "nameField"; maximumLength: page.longestName }
            SectionTitle { text: qsTrId("profile.animals") }
            AvatarList { avatarType: AvatarType.Free }
            SectionTitle { text: qsTrId("profile.characters") }
            AvatarList { avatarType: AvatarType.Extra }
        }
        PrimaryButton {
            objectName: "saveProfile"
            anchors { bottom: parent.bottom; bottomMargin: 200; horizontalCenter: parent.horizontalCenter }
            width: Style.contentWidth
            text: qsTrId("profile.save")
            clickEvent: Call { target: page; handler: "Button_Save" }
        }
    }
}
