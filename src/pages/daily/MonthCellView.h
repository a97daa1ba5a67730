#pragma once

#include "pages/daily/MonthlyPuzzleDataSo.h"
#include "shell/widgets/CustomClickAnimation.h"

/// One day of a calendar. Only a day that has come can be selected; the look follows status and selection.
class DaySelection : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int day READ Day NOTIFY Changed)
    Q_PROPERTY(int month READ Month NOTIFY Changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY Changed)
    Q_PROPERTY(DayStatus dayStatus READ Status NOTIFY Changed)

public:
    /// Day, month and status of the cell that the player selected.
    static inline Event<int, int, DayStatus> OnDaySelected;

    int Day() const { return day; }
    int Month() const { return month; }
    bool IsSelected() const { return selected; }
    DayStatus Status() const { return dayStatus; }

    void Initialise(DayStatus status, int newDay, int newMonth);
    /// Only the look: nobody is told.
    void SelectDay();
    void SetAsCompleted();

signals:
    void Changed();

protected:
    void OnActivated() override;
    void OnClickAction() override;

private:
    void OtherDaySelected(int otherDay, int otherMonth);

    int day = 0;
    int month = 1;
    bool selected = false;
    DayStatus dayStatus = DayStatus::Unavailable;
};

/// The day cells of one month, seven to a row from Sunday. The cells come and go with the month's place in
/// the carousel, so the calendar keeps what they show: the month's data and the selected day.
class Calendar : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialise(const MonthlyPuzzleDataSo& data);
    void SelectDay(int day);
    void SetAsCompleted(int day);
    /// The last day that can be played; -1 when there is none.
    int LastAvailableDayIndex() const;

    /// After the cells were built or taken down.
    Q_INVOKABLE void DaysChanged();

protected:
    void OnActivated() override;

private:
    DaySelection* CellOf(int day) const;

    const MonthlyPuzzleDataSo* data = nullptr;
    QList<DaySelection*> days;
    int selectedDay = -1;
};

/// One month of the carousel: its title, its trophy and its calendar.
class MonthCellView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool includeYear MEMBER includeYear)
    Q_PROPERTY(QQuickItem* trophyEffect MEMBER trophyEffect REQUIRED)
    Q_PROPERTY(QString dateText READ DateText NOTIFY DateTextChanged)
    Q_PROPERTY(QString trophy READ Trophy NOTIFY DataChanged)
    Q_PROPERTY(bool trophyWon READ IsTrophyWon NOTIFY DataChanged)
    Q_PROPERTY(QString progress READ Progress NOTIFY DataChanged)

public:
    void Initialise(MonthlyPuzzleDataSo* monthData);
    MonthlyPuzzleDataSo* Data() const { return data; }
    Calendar& CalendarView();
    void ShowTrophyEffect(bool isShown) { trophyEffect->setVisible(isShown); }
    /// After a day of the month was completed.
    void Refresh() { emit DataChanged(); }

signals:
    void DateTextChanged();
    void DataChanged();

protected:
    void OnActivated() override;

private:
    const QString& DateText() const { return dateText; }
    QString Trophy() const { return data ? data->TrophySprite() : QString(); }
    bool IsTrophyWon() const { return data && data->AllMonthlyDaysCompleted(); }
    QString Progress() const { return data ? data->TextProgress() : QString(); }

    bool includeYear = true;
    QQuickItem* trophyEffect = nullptr;
    QString dateText;
    MonthlyPuzzleDataSo* data = nullptr;
    Calendar* calendar = nullptr;
};
