#pragma once

#include "engine/Pointer.h"
#include "framework/AnimationData.h"
#include "gameplay/crossmath/CrossMathDrag.h"
#include "gameplay/crossmath/CrossMathRating.h"

/// The tile that shows one cell, on the board or in the pocket. A movable one can be tapped and dragged.
class CrossMathCell : public PointerBlocker, public DragHandler, public ICrossMathOverlap {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cellValue MEMBER cellValue REQUIRED)
    Q_PROPERTY(QQuickItem* outlineImage MEMBER outlineImage REQUIRED)
    Q_PROPERTY(QQuickItem* fillImage MEMBER fillImage REQUIRED)
    Q_PROPERTY(QColor wrongColor MEMBER wrongColor REQUIRED)
    /// In the pocket or in the player's hand, and not part of the board.
    Q_PROPERTY(bool loose READ IsLoose NOTIFY StateChanged)

public:
    static constexpr Seconds FlightTime = AnimationData::PlayPage::CrossMathDuration;
    static constexpr Ease FlightEase = AnimationData::PlayPage::Ease;

    void Initialise(CrossMathCellPtr data, double side, ICrossMathManager& newManager);

    CrossMathCellData& Data() const { return *cellData; }
    CrossMathCellState CellState() const { return cellState; }
    void UpdateCellStatus(CrossMathCellState newState);

    /// Glides to an anchored position, a side and a scale, in place of any flight that is under way.
    void Fly(QPointF position, double side, double finalScale, Seconds duration, Action then);

    const QQuickItem* Rect() const override { return this; }
    QPoint CurrentPosition() const override { return cellData->CurrentIndex(); }
    void UpdatePreviewColor(bool isOverlapping) override;

signals:
    void StateChanged();

protected:
    void OnDeactivated() override;

private:
    bool IsLoose() const;
    QColor SelectedColor() const;

    void OnPointerDown(const Pointer&) override;
    bool OnBeginDrag(const Pointer&) override { return drag != nullptr; }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;
    void OnPressCancelled() override;

    CrossMathCellState cellState = CrossMathCellState::Default;
    QQuickItem* cellValue = nullptr;
    QQuickItem* outlineImage = nullptr;
    QQuickItem* fillImage = nullptr;
    QColor wrongColor;
    CrossMathCellPtr cellData;
    ICrossMathManager* manager = nullptr;
    std::unique_ptr<CrossMathDrag> drag;
};
