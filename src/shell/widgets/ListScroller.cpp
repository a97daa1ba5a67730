/*
 * Connects a data source to a recycling view. `Reload` takes the cell count from the source, and
 * the view's `ListCell` delegates then ask the source to fill them. The source must therefore be
 * set before the first `Reload`.
 */
#include "shell/widgets/ListScroller.h"

#include "engine/Guard.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

void ListScroller::SetCellLayout(double newCellSize, double newSpacing) {
    cellSize = newCellSize;
    spacing = newSpacing;
    emit LayoutChanged();
}

void ListScroller::Reload() {
    count = dataSource->NumberOfCells();
    emit CountChanged();
    // The view has to take in the new count before it is scrolled.
    QMetaObject::invokeMethod(view, "forceLayout");
    ScrollTo(0);
    // Delegates that kept their index would otherwise go on showing old content.
    emit Reloaded();
}

void ListScroller::JumpTo(int index, double viewOffset) { ScrollTo(PositionOf(index, viewOffset)); }

Tween& ListScroller::GlideTo(int index, double viewOffset, Seconds duration, Ease ease) {
    return Tweens::Value(this, Position(), PositionOf(index, viewOffset), duration, ease,
                         [this](double position) { ScrollTo(position); });
}

double ListScroller::PositionOf(int index, double viewOffset) const {
    // With 10 cells of 100, spacing 10 and a view of 300, the range is 790. Index 5 at 0.4 gives
    // 550 - 120 = 430, and index 9 is cut from 870 to 790. The outer `max` gives 0 when the list
    // is shorter than the view.
    return std::max(0.0, std::min(index * (cellSize + spacing) - viewOffset * ViewLength(), ScrollRange()));
}

double ListScroller::Position() const {
    return view->property(horizontal ? "contentX" : "contentY").toDouble() - Origin();
}

double ListScroller::Origin() const { return view->property(horizontal ? "originX" : "originY").toDouble(); }

void ListScroller::ScrollTo(double position) {
    // A flick still under way would carry the content off again.
    QMetaObject::invokeMethod(view, "cancelFlick");
    view->setProperty(horizontal ? "contentX" : "contentY", Origin() + position);
}

void ListCell::componentComplete() {
    Node::componentComplete();
    connect(scroller, &ListScroller::Reloaded, this, &ListCell::Fill);
    Fill();
}

void ListCell::SetIndex(int newIndex) {
    index = newIndex;
    // Before completion `scroller` may not be set yet, so `componentComplete` does the first fill.
    if (isComponentComplete()) Fill();
}

void ListCell::Fill() {
    if (index < 0 || index >= scroller->count) return;
    Guard::Run([this] {
        if (!cell) cell = Scene::Instantiate(scroller->cellTemplate, this);
        scroller->dataSource->FillCell(cell, index);
    });
}
