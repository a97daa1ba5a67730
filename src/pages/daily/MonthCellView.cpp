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
    selected = true;
    CustomClickAnimation::OnClickAction();
    OnDaySelected.Raise(day, month, dayStatus);
}

void DaySelection::OtherDaySelected(int otherDay, int otherMonth) {
    if (selected && (otherDay != day || otherMonth != month)) selected = false;
    emit Changed();
}

void Calendar::Initialise(const MonthlyPuzzleDataSo& data) {
    if (days.isEmpty()) days = Scene::FindAll<DaySelection>(this);
    const QList<DailyCalendar::DayCell> cells = data.Layout();
    if (cells.size() > days.size()) throw std::logic_error("A calendar has too few day cells");
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DailyCalendar::DayCell cell = cells.value(i);
        days[i]->Initialise(cell.status, cell.day, data.Month());
    }
}

void Calendar::SelectDay(int day) {
    if (DaySelection* cell = CellOf(day)) cell->SelectDay();
}

void Calendar::SetAsCompleted(int day) {
    if (DaySelection* cell = CellOf(day)) cell->SetAsCompleted();
}

int Calendar::LastAvailableDayIndex() const {
    int last = -1;
    for (const DaySelection* cell : days) {
        if (cell->Status() == DayStatus::Available) last = std::max(last, cell->Day());
    }
    return last;
}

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
