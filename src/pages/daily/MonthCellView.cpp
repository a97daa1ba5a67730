/*
 * Shows the days of each month and lets one be picked. A tap on a playable cell raises one event
 * shared by all cells: active cells drop their selection if another day was meant, and active
 * calendars note the day or forget theirs. When cells are rebuilt, the calendar fills them from
 * the month data and selects the noted day again.
 */
#include "pages/daily/MonthCellView.h"

#include "engine/Scene.h"

void DaySelection::Initialise(DayStatus status, int newDay, int newMonth) {
    dayStatus = status;
    day = newDay;
    month = newMonth;
    selected = false;
    emit Changed();
}

void DaySelection::SelectDay() {
    selected = true;
    emit Changed();
}

void DaySelection::SetAsCompleted() {
    selected = false;
    dayStatus = DayStatus::Completed;
    emit Changed();
}

void DaySelection::OnActivated() {
    CustomClickAnimation::OnActivated();
    ListenWhileActive(OnDaySelected, this, [this](int otherDay, int otherMonth, DayStatus) {
        OtherDaySelected(otherDay, otherMonth);
    });
    if (selected) emit Changed();
}

void DaySelection::OnClickAction() {
    const bool canBePlayed = dayStatus == DayStatus::Completed || dayStatus == DayStatus::Available;
    if (!canBePlayed || selected) return;
    // Set before the event is raised, because this cell hears it too, and its own handler emits
    // the Changed that refreshes the look.
    selected = true;
    CustomClickAnimation::OnClickAction();
    OnDaySelected.Raise(day, month, dayStatus);
}

void DaySelection::OtherDaySelected(int otherDay, int otherMonth) {
    // Day and month must both match: 5 March loses its selection when 5 April is tapped.
    if (selected && (otherDay != day || otherMonth != month)) selected = false;
    emit Changed();
}

void Calendar::Initialise(const MonthlyPuzzleDataSo& monthData) {
    // Keeps a pointer and no copy, so the month data must outlive the calendar; days saved later
    // are seen at the next layout.
    data = &monthData;
    selectedDay = -1;
    DaysChanged();
}

void Calendar::SelectDay(int day) {
    // Noted even when the day has no cell at the moment; DaysChanged selects the cell once it is
    // built.
    selectedDay = day;
    if (DaySelection* cell = CellOf(day)) cell->SelectDay();
}

void Calendar::SetAsCompleted(int day) {
    // Forgotten here so that a later rebuild does not select the solved day again.
    if (selectedDay == day) selectedDay = -1;
    if (DaySelection* cell = CellOf(day)) cell->SetAsCompleted();
}

// Reads the month data and not the cells, so it also answers while the cells are taken down.
int Calendar::LastAvailableDayIndex() const {
    int last = -1;
    if (!data) return last;
    for (const DailyCalendar::DayCell& cell : data->Layout()) {
        if (cell.status == DayStatus::Available) last = std::max(last, cell.day);
    }
    return last;
}

void Calendar::DaysChanged() {
    days = Scene::FindAll<DaySelection>(this);
    if (!data || days.isEmpty()) return;
    const QList<DailyCalendar::DayCell> cells = data->Layout();
    // The layout is padded to 42 cells, so a calendar with 35 throws. Cells beyond the layout are
    // allowed, and value() makes them blank.
    if (cells.size() > days.size()) throw std::logic_error("A calendar has too few day cells");
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DailyCalendar::DayCell cell = cells.value(i);
        days[i]->Initialise(cell.status, cell.day, data->Month());
    }
    if (DaySelection* cell = CellOf(selectedDay)) cell->SelectDay();
}

void Calendar::OnActivated() {
    Node::OnActivated();
    ListenWhileActive(DaySelection::OnDaySelected, this, [this](int day, int month, DayStatus) {
        selectedDay = data && month == data->Month() ? day : -1;
    });
}

// Blank cells are passed over, and no cell has day -1, so having no selection gives null.
DaySelection* Calendar::CellOf(int day) const {
    const auto found = std::ranges::find_if(days, [day](const DaySelection* cell) {
        return cell->Day() == day && cell->Status() != DayStatus::Unavailable;
    });
    return found == days.end() ? nullptr : *found;
}

void MonthCellView::Initialise(MonthlyPuzzleDataSo* monthData) {
    data = monthData;
    CalendarView().Initialise(*data);
    emit DataChanged();
}

// Looked up at the first call and remembered, as Initialise may need the calendar before the view
// was ever active.
Calendar& MonthCellView::CalendarView() {
    if (!calendar) calendar = Scene::FindFirst<Calendar>(this);
    if (!calendar) throw std::logic_error("A month cell has no calendar");
    return *calendar;
}

void MonthCellView::OnActivated() {
    Node::OnActivated();
    if (!data) return;
    dateText = data->GetLocalizedDate(includeYear);
    emit DateTextChanged();
    emit DataChanged();
}
