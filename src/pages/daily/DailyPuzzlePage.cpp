/*
 * Runs the daily puzzles around one selected day and month. Start-up loads the completed days of
 * each month, binds the months to their calendar views and selects the latest open day. After that
 * a selection comes from a tapped cell, by event, or from the same search run again; either way it
 * ends by showing the play or the completed panel. A solved puzzle is saved into the month data
 * first, and the calendar, the badge and the next selection then follow from that data.
 */
#include "pages/daily/DailyPuzzlePage.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SharedRandom.h"
#include "framework/puzzle/GameManager.h"
#include "framework/save/Saves.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/PreferencesExtensions.h"
#include "framework/utility/TimeUtility.h"
#include "pages/tutorials/TutorialsPage.h"
#include "shell/InputGuard.h"
#include "shell/notices/BadgeManager.h"

namespace {

/// Lets the player see the solved day being marked before the selection moves on.
constexpr Seconds ReselectDelay = 0.4;

} // namespace

MonthProgress DailyPuzzlePage::SolvedMonthlyData() const { return DataOf(solvedMonth).Progress(); }

int DailyPuzzlePage::OpenDays() const {
    int open = 0;
    for (const MonthlyPuzzleDataSo* data : monthlyDataSo) {
        open += static_cast<int>(
            std::ranges::count(data->Layout(), DayStatus::Available, &DailyCalendar::DayCell::status));
    }
    return open;
}

void DailyPuzzlePage::Button_Play() {
    if (IsPageOrPopupAnimating()) return;
    const QList<PuzzleCategory>& categories = CategoriesOfDay();
    if (categories.isEmpty()) return Log::Error("No daily puzzle category for this day");

    // Drawn even when the day has its category already, so that every start draws the same.
    PuzzleCategory category = categories[SharedRandom::Range(0, static_cast<int>(categories.size()))];
    // A day keeps the category that it was first played in, until it is solved. What is no daily category
    // could not be played.
    const std::optional<PuzzleCategory> remembered =
        ValueNamed<PuzzleCategory>(Preferences().GetString(PuzzleKey(), {}));
    // Both lists are accepted, not only the one for this day. A stored name found in neither is
    // passed over, and the fresh draw stands.
    if (remembered && (oddDayCategories.contains(*remembered) || evenDayCategories.contains(*remembered)))
        category = *remembered;
    // Written before the page is left, so that the next start of this day finds the same category.
    Preferences().SetString(PuzzleKey(), NameOf(category));

    GameManager::Instance().UpdateSelection(GamePlayType::DailyPuzzle, category);
    NavigationManager::Instance().MoveTo(TutorialsPage::PageBeforePlay(category));
}

// Takes the steps of a solved puzzle but leaves solvedMonth, the remembered category and the saved
// puzzle alone, and selects the next day without the delay.
void DailyPuzzlePage::CompleteDay() {
    DataOf(month).SaveDay(day);
    MarkDayCompleted();
    SelectLastAvailableDay();
    carousel->SetCurrentIndex(month - 1);
}

void DailyPuzzlePage::StartInit() {
    // The date is read once, and the loading, the search for an open day and the badge all work
    // from it.
    today = TimeUtility::LocalNow().date();
    month = today.month();
    year = today.year();
    // Must come before the views are initialised, because a calendar lays out its cells from the
    // month data at once.
    for (MonthlyPuzzleDataSo* data : monthlyDataSo) data->LoadData(today);

    cellViews = Scene::FindAll<MonthCellView>(this);
    // Views and months are paired by position, and the shorter list ends the pairing.
    for (qsizetype i = 0; i < cellViews.size() && i < monthlyDataSo.size(); ++i)
        cellViews[i]->Initialise(monthlyDataSo[i]);

    // The page's first opening turns the carousel to this month; turned now, the days that it shows are
    // built before the page is, and that opening has none left to build.
    carousel->JumpTo(month - 1);
    Scene::SetActive(previousArrow, false);
    Scene::SetActive(nextArrow, true);
    carousel->onSelectionChanged.Subscribe(this, &DailyPuzzlePage::MonthShown);
    // Not tied to the page being active, unlike the listener in OnActivated: the play button moves
    // to another page, and the puzzle is solved after that.
    GlobalEvents::GamePlay::OnPuzzleCompleted.Subscribe(this, &DailyPuzzlePage::PuzzleCompleted);
    SelectLastAvailableDay();
    SetStartBadge();
}

void DailyPuzzlePage::OnActivated() {
    PageData::OnActivated();
    carousel->JumpTo(month - 1);
    // Called directly as well, so the arrows and trophy effects are right whether or not the jump
    // reports a change.
    MonthShown(month - 1);
    button->SetActiveStatus(playElement->isVisible());
    ListenWhileActive(DaySelection::OnDaySelected, this, &DailyPuzzlePage::DaySelected);
}

MonthlyPuzzleDataSo& DailyPuzzlePage::DataOf(int monthNumber) const {
    const auto found = std::ranges::find(monthlyDataSo, monthNumber, &MonthlyPuzzleDataSo::Month);
    if (found == monthlyDataSo.end()) throw std::out_of_range("Out of range: month");
    return **found;
}

// Returns null when no view is bound to the month, whereas DataOf throws for a month that it does
// not have.
MonthCellView* DailyPuzzlePage::CellShowing(const MonthlyPuzzleDataSo* data) const {
    const auto found = std::ranges::find(cellViews, data, &MonthCellView::Data);
    return found == cellViews.end() ? nullptr : *found;
}

const QList<PuzzleCategory>& DailyPuzzlePage::CategoriesOfDay() const {
    return day % 2 == 1 ? oddDayCategories : evenDayCategories;
}

void DailyPuzzlePage::PuzzleCompleted(const GlobalEvents::GamePlay::Completion& completion) {
    if (completion.type != GamePlayType::DailyPuzzle) return;
    // Kept apart from month, which the delayed selection may move to another month while
    // SolvedMonthlyData still has to answer for this one.
    solvedMonth = month;
    // Saved before MarkDayCompleted, since the badge, the trophy and the progress text are all
    // worked out from the saved days.
    DataOf(month).SaveDay(day);
    // The remembered category and the saved puzzle go by the same key, and both are dropped once
    // the day is solved.
    Preferences().DeleteKey(PuzzleKey());
    Saves::Guarded("Fail to remove completed puzzle ",
                   [this] { Saves::DeleteKey(SavingData::DailyPuzzle::PuzzlesFileName, PuzzleKey()); });
    MarkDayCompleted();
    DelayedActions::DelayRealtimeAction([this] { SelectLastAvailableDay(); }, ReselectDelay);
}

void DailyPuzzlePage::MarkDayCompleted() {
    UpdateBadge();
    if (MonthCellView* cell = CellShowing(&DataOf(month))) {
        cell->CalendarView().SetAsCompleted(day);
        cell->Refresh();
    }
}

void DailyPuzzlePage::DaySelected(int newDay, int newMonth, DayStatus status) {
    day = newDay;
    month = newMonth;
    hasSelection = true;
    emit SelectionChanged();
    // A cell raises the event only when it is Available or Completed, so whatever is not Available
    // here is a solved day.
    ShowPanels(status == DayStatus::Available);
}

// Finds the latest month up to the current one that still has an open day, then the last open day
// in it. If March is done up to today and January and February have gaps, February is chosen. When
// nothing is open, day and month keep their old values, and only hasSelection tells that they are
// no choice.
void DailyPuzzlePage::SelectLastAvailableDay() {
    hasSelection = false;
    MonthlyPuzzleDataSo* open = nullptr;
    for (MonthlyPuzzleDataSo* data : monthlyDataSo) {
        if (data->Month() > today.month() || data->AllAvailableDaysCompleted()) continue;
        if (!open || data->Month() > open->Month()) open = data;
    }

    if (open) {
        if (MonthCellView* cell = CellShowing(open)) {
            month = open->Month();
            const int lastDay = cell->CalendarView().LastAvailableDayIndex();
            if (lastDay > 0) {
                day = lastDay;
                // Raises no OnDaySelected, so this method sets day and month itself and emits
                // SelectionChanged below.
                cell->CalendarView().SelectDay(day);
                hasSelection = true;
            }
        } else {
            Log::Error("No matching cell view found for the available month");
        }
    }
    emit SelectionChanged();
    ShowPanels(hasSelection);
}

void DailyPuzzlePage::ShowPanels(bool isPlayable) {
    Scene::SetActive(playElement, isPlayable);
    Scene::SetActive(completedElement, !isPlayable);
    button->SetActiveStatus(isPlayable);
}

// The index counts from 0, so March is 2. With twelve views the back arrow is off at 0 and the
// next arrow is off at 11.
void DailyPuzzlePage::MonthShown(int index) {
    currentIndex = index;
    for (qsizetype i = 0; i < cellViews.size(); ++i) cellViews[i]->ShowTrophyEffect(i == index);
    Scene::SetActive(previousArrow, index > 0);
    Scene::SetActive(nextArrow, index < cellViews.size() - 1);
}

bool DailyPuzzlePage::AnyAvailableDayLeft() const {
    return std::ranges::any_of(monthlyDataSo, [this](const MonthlyPuzzleDataSo* data) {
        return data->Month() <= today.month() && !data->AllAvailableDaysCompleted();
    });
}

// One notification stands for all the open days together, however many there are; UpdateBadge
// takes one off when none is left.
void DailyPuzzlePage::SetStartBadge() const {
    if (AnyAvailableDayLeft()) BadgeManager::Instance().IncreaseNotifications(BadgeName::DailyPuzzle, 1);
}

void DailyPuzzlePage::UpdateBadge() const {
    if (!AnyAvailableDayLeft()) BadgeManager::Instance().DecreaseNotifications(BadgeName::DailyPuzzle, 1);
}
