import QtQuick
import Pelloquin.Shell

// A counter at the top right corner of its parent.
BadgeNotification {
    x: parent.width - width * 0.8
    y: -4
    width: Math.max(height, count.width + 36)
    height: 72
    countText: count

    Rectangle { anchors.fill: parent; radius: height / 2; color: Style.alarm }
    Label { id: count; anchors.centerIn: parent; size: 44; weight: Font.Bold }
}
