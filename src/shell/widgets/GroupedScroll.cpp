/*
 * Presents a flat list of entries to a `ListScroller` as cells of three. Entry indices are turned
 * into cell indices on the way in and back again in `FillCell`. The arrows glide by whole cells,
 * and their visibility is worked out anew on each scroll and reload.
 */
#include "shell/widgets/GroupedScroll.h"

namespace {

constexpr int ElementsInGroup = 3;
/// Where in the view a group is put when the list goes to it.
constexpr double JumpOffset = 0.4;
constexpr Seconds JumpDuration = 0.45;
/// An arrow shows once this share of a group lies beyond its end.
constexpr double NormalizedPrecision = 0.5;

} // namespace

void GroupedScroll::Reload() {
    scroller->Reload();
    UpdateArrows();
}

// Entry 7 is in cell 7 / 3 = 2, whose leading edge goes to 40% of the view's length.
void GroupedScroll::ShowEntry(int index) { scroller->JumpTo(index / ElementsInGroup, JumpOffset); }

void GroupedScroll::OnCreated() {
    scroller = Scene::FindFirst<ListScroller>(this);
    scroller->SetDataSource(this);
    connect(scroller, &ListScroller::scrolled, this, &GroupedScroll::UpdateArrows);

    leftArrow = findChild<CustomClickAnimation*>("leftArrow");
    rightArrow = findChild<CustomClickAnimation*>("rightArrow");
    leftArrow->AssignClickEvent([this] { GlideBy(-1); });
    rightArrow->AssignClickEvent([this] { GlideBy(3); });
}

// Rounds up, so that a partly filled cell counts: 7 entries give (7 + 2) / 3 = 3 cells.
int GroupedScroll::NumberOfCells() const { return (EntryCount() + ElementsInGroup - 1) / ElementsInGroup; }

void GroupedScroll::FillCell(QQuickItem* cell, int index) {
    while (cell->childItems().size() < ElementsInGroup) Scene::Instantiate(entryTemplate, cell);

    // With 7 entries, cell 2 starts at entry 6: it fills one child and hides the other two. Hidden
    // children are kept for when the cell is recycled.
    int entryIndex = index * ElementsInGroup;
    for (QQuickItem* entry : cell->childItems()) {
        if (entryIndex < EntryCount()) FillEntry(entry, entryIndex);
        Scene::SetActive(entry, entryIndex++ < EntryCount());
    }
}

void GroupedScroll::GlideBy(int groups) {
    // Taps during a glide are dropped, and the glide's end allows them again.
    if (!std::exchange(canClickArrows, false)) return;
    const int target = std::clamp(scroller->FirstVisibleIndex() + groups, 0, NumberOfCells() - 1);
    scroller->GlideTo(target, JumpOffset, JumpDuration, Ease::InOutCubic).OnComplete([this] {
        canClickArrows = true;
    });
}

void GroupedScroll::UpdateArrows() {
    // With 10 cells the margin is 0.5 / 10 = 0.05, so the left arrow shows from 0.05 and the right
    // one up to 0.95. The `max` avoids a division by zero in an empty list.
    const double margin = (1 - NormalizedPrecision) / std::max(1, NumberOfCells());
    leftArrow->SetActive(scroller->CanScroll() && scroller->NormalizedPosition() >= margin);
    rightArrow->SetActive(scroller->CanScroll() && scroller->NormalizedPosition() <= 1 - margin);
}
