#pragma once

#include <QQmlComponent>

#include "engine/Node.h"
#include "engine/Tween.h"

/// What fills a `ListScroller`.
class IListDataSource {
public:
    virtual int NumberOfCells() const = 0;
    /// The cell is made from the scroller's template, and may have shown another index before.
    virtual void FillCell(QQuickItem* cell, int index) = 0;

protected:
    ~IListDataSource() = default;
};

/// A list of equal cells that makes only those in view and recycles them. `VirtualList` gives it its view.
class ListScroller : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY OrientationChanged)
    Q_PROPERTY(double cellSize MEMBER cellSize NOTIFY LayoutChanged)
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY LayoutChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY CountChanged)
    Q_PROPERTY(QQuickItem* view MEMBER view)

public:
    void SetDataSource(IListDataSource* source) { dataSource = source; }
    void SetCellLayout(double newCellSize, double newSpacing);

    /// Asks the data source for everything again, and returns to the start.
    void Reload();

    /// Puts a cell's leading edge at a fraction of the view's length, as far as the list's ends allow.
    void JumpTo(int index, double viewOffset);
    /// The same, but over time.
    Tween& GlideTo(int index, double viewOffset, Seconds duration, Ease ease);

    bool CanScroll() const { return ScrollRange() > 0; }
    /// From 0 at the start of the list to 1 at its end.
    double NormalizedPosition() const { return CanScroll() ? Position() / ScrollRange() : 0; }
    int FirstVisibleIndex() const { return static_cast<int>((Position() + spacing) / (cellSize + spacing)); }

signals:
    void OrientationChanged();
    void LayoutChanged();
    void CountChanged();
    void Reloaded();
    /// Emitted by the view.
    void scrolled();

private:
    friend class ListCell;

    double ViewLength() const { return horizontal ? width() : height(); }
    double ScrollRange() const { return count * (cellSize + spacing) - spacing - ViewLength(); }
    double PositionOf(int index, double viewOffset) const;
    double Position() const;
    double Origin() const;
    void ScrollTo(double position);

    IListDataSource* dataSource = nullptr;
    QQmlComponent* cellTemplate = nullptr;
    QQuickItem* view = nullptr;
    bool horizontal = false;
    double cellSize = 0;
    double spacing = 0;
    int count = 0;
};

/// The view's delegate: it holds one cell, and has it filled whenever it stands for another index.
class ListCell : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListScroller* scroller MEMBER scroller)
    Q_PROPERTY(int index READ Index WRITE SetIndex REQUIRED)

protected:
    void componentComplete() override;

private:
    int Index() const { return index; }
    void SetIndex(int newIndex);
    void Fill();

    ListScroller* scroller = nullptr;
    QQuickItem* cell = nullptr;
    int index = -1;
};
