#include "shell/widgets/ListScroller.h"

#include "engine/Guard.h"
#include "engine/Scene.h"

void ListScroller::SetCellLayout(double newCellSize, double newSpacing) {
    cellSize = newCellSize;
    spacing = newSpacing;
    emit LayoutChanged();
}

void ListScroller::Reload() {
    count = dataSource->NumberOfCells();
    emit CountChanged();
    QMetaObject::invokeMethod(view, "forceLayout");
    ScrollTo(0);
    emit Reloaded();
}

void ListScroller::JumpTo(int index, double viewOffset) {
    const double viewLength = horizontal ? width() : height();
    const double contentLength = count * (cellSize + spacing) - spacing;
    const double wanted = index * (cellSize + spacing) - viewOffset * viewLength;
    ScrollTo(std::max(0.0, std::min(wanted, contentLength - viewLength)));
}

void ListScroller::ScrollTo(double position) {
    QMetaObject::invokeMethod(view, "cancelFlick");
    const double origin = view->property(horizontal ? "originX" : "originY").toDouble();
    view->setProperty(horizontal ? "contentX" : "contentY", origin + position);
}

void ListCell::componentComplete() {
    Node::componentComplete();
    connect(scroller, &ListScroller::Reloaded, this, &ListCell::Fill);
    Fill();
}

void ListCell::SetIndex(int newIndex) {
    index = newIndex;
    if (isComponentComplete()) Fill();
}

void ListCell::Fill() {
    if (index < 0 || index >= scroller->count) return;
    Guard::Run([this] {
        if (!cell) cell = Scene::Instantiate(scroller->cellTemplate, this);
        scroller->dataSource->FillCell(cell, index);
    });
}
