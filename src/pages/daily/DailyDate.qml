import QtQuick

// A day of a month as the language writes it in a date, which in Russian is not the month's name alone.
QtObject {
    property int day: 1
    property int month: 1
    readonly property var parts: [day === 1 ? qsTrId("daily.firstDay") : day, Qt.locale().monthName(month - 1, Locale.LongFormat)]
}
