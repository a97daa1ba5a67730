#pragma once

#include "engine/Pointer.h"
#include "gameplay/numberssum/NumbersSumPuzzleSo.h"

/// All that a digit sees of its mode.
class INumbersSumManager {
public:
    virtual bool CanInteract() const = 0;
    /// The status that the chosen tool gives a digit.
    virtual NumbersSumCellDisplayStatus CurrentSelection() const = 0;

protected:
    ~INumbersSumManager() = default;
};

/// A digit of the board, which a press keeps or erases.
class NumbersSumActiveCell : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    /// A `SumDigitFace`.
    Q_PROPERTY(QQuickItem* face MEMBER face REQUIRED)

public:
    /// Raised with a digit's position after every change of its status.
    static inline Event<QPoint> OnCellDisplayUpdated;

    void Initialise(NumbersSumCellPtr data, const INumbersSumManager& owner);
    void HintUsed();

    const NumbersSumCellPtr& CellData() const { return cellData; }

private:
    void OnPointerDown(const Pointer&) override;
    void UpdateSelection(bool withAnimation);

    bool isAnimating = false;
    QQuickItem* face = nullptr;
    NumbersSumCellPtr cellData;
    const INumbersSumManager* manager = nullptr;
};
