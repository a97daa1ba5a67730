import QtQuick
import Pelloquin.Engine
import Pelloquin.Framework
import Pelloquin.Shell
import Pelloquin.Pages

ColorsPage {
    id: page

    pageName: PageName.Colors
    colorPreview: preview

    PageBody {
        title: qsTrId("colors.title")

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Style.contentWidth
            spacing: Style.gap / 2

            ColorPreviewView { id: preview; width: parent.width; height: 860 }
            SectionTitle { text: qsTrId("colors.system") }
            ColorList { objectName: "systemColors"; colorType: ColorType.SystemColor }
            SectionTitle { text: qsTrId("colors.custom") }
            ColorList {
                objectName: "customColors"
                colorType: ColorType.CustomColor
                createColor: Call { target: page; handler: "Button_CreateColor" }
            }
        }
    }
}
