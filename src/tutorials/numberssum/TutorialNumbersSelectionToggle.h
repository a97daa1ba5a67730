#pragma once

#include <QQmlListProperty>

#include "gameplay/numberssum/ToolSwitchLook.h"
#include "tutorials/numberssum/NumbersSumTutorialEvent.h"
#include "tutorials/numberssum/NumbersSumTutorialPiece.h"

/// The pencil and eraser switch of the NumbersSum tutorial. Armed, it takes one press, which turns it to the
/// other tool, and the hand beckons towards that tool.
class TutorialNumbersSelectionToggle : public NumbersSumTutorialPiece {
    Q_OBJECT
    QML_ELEMENT
    /// A `ToolSwitchFace`.
    Q_PROPERTY(ToolSwitchLook* face MEMBER face REQUIRED)
    Q_PROPERTY(NumbersSumCellDisplayStatus defaultStatus MEMBER defaultStatus)
    Q_PROPERTY(NumbersSumCellDisplayStatus selectedStatus READ SelectedStatus)
    /// The first is raised after every tap.
    Q_PROPERTY(QQmlListProperty<NumbersSumTutorialEvent> events READ Events)

public:
    NumbersSumCellDisplayStatus SelectedStatus() const { return selectedStatus; }

    void OnTutorialPartCompleted() override;
    void OnPointerDown(const Pointer&) override;

protected:
    void OnActivated() override;
    void PlayHint() override;

private:
    QQmlListProperty<NumbersSumTutorialEvent> Events() { return {this, &events}; }

    ToolSwitchLook* face = nullptr;
    // The face's icons, at which the hand points.
    QQuickItem* eraserRect = nullptr;
    QQuickItem* pencilRect = nullptr;
    NumbersSumCellDisplayStatus defaultStatus = NumbersSumCellDisplayStatus::Erased;
    NumbersSumCellDisplayStatus selectedStatus = NumbersSumCellDisplayStatus::Erased;
    QList<NumbersSumTutorialEvent*> events;
};
