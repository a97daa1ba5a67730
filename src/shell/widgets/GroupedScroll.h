#pragma once

#include "shell/widgets/CustomClickAnimation.h"
#include "shell/widgets/ListScroller.h"

/// A sideways list of entries in columns of three, with an arrow at each end that shows while there is more
/// that way. `GroupedScrollFace` gives it its look, and a subclass its entries.
class GroupedScroll : public Node, IListDataSource {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* entryTemplate MEMBER entryTemplate REQUIRED)

public:
    /// Asks for the entries again, and returns to the first.
    void Reload();

protected:
    virtual int EntryCount() const = 0;
    /// The entry may have shown another index before.
    virtual void FillEntry(QQuickItem* entry, int index) = 0;

    void ShowEntry(int index);

    /// An override calls this one first.
    void OnCreated() override;

private:
    int NumberOfCells() const override;
    void FillCell(QQuickItem* cell, int index) override;
    void GlideBy(int groups);
    void UpdateArrows();

    QQmlComponent* entryTemplate = nullptr;
    ListScroller* scroller = nullptr;
    CustomClickAnimation* leftArrow = nullptr;
    CustomClickAnimation* rightArrow = nullptr;
    bool canClickArrows = true;
};
