#pragma once

#include "tutorials/numberssum/NumbersSumTutorialPiece.h"

/// A digit of the NumbersSum tutorial's board. A press keeps it, ringed, when it has a circle, and erases it
/// when it has none, as the mode's own digits look once kept or erased.
class BaseTutorialNumbersSumCell : public NumbersSumTutorialPiece {
    Q_OBJECT
    QML_ELEMENT
    /// A `SumDigitFace`.
    Q_PROPERTY(QQuickItem* face MEMBER face REQUIRED)
    /// Whether the digit is one to keep, which a press rings. One without is to be erased.
    Q_PROPERTY(bool circle MEMBER circle)
    /// Whether the hand fades when the digit is done with it, as when no piece takes it over at once.
    Q_PROPERTY(bool fadeHandOnCancel MEMBER fadeHandOnCancel)

public:
    void OnTutorialPartCompleted() override;
    void OnPointerDown(const Pointer&) override;

protected:
    void PlayHint() override;

private:
    HandPose Pose() const;
    void ShowDecision();

    QQuickItem* face = nullptr;
    bool circle = false;
    bool fadeHandOnCancel = false;
};
