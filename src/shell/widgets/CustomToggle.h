#pragma once

#include "engine/Call.h"
#include "engine/Pointer.h"
#include "framework/player/GameOptions.h"

/// The on/off switch of one option, which it flips and saves when tapped.
class CustomToggle : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionDataSo* optionData READ OptionData CONSTANT)
    Q_PROPERTY(Node* exteriorCircleRect MEMBER exteriorCircleRect REQUIRED)
    Q_PROPERTY(QQuickItem* isOnCircle MEMBER isOnCircle REQUIRED)
    Q_PROPERTY(QQuickItem* isOffCircle MEMBER isOffCircle REQUIRED)
    /// Carries the new value.
    Q_PROPERTY(Call* valueChanged MEMBER valueChanged)

public:
    OptionDataSo* OptionData() { return &optionData; }

    /// Loads the option and shows its value.
    void Initialise();

private:
    void OnPointerClick(const Pointer&) override;
    double KnobX() const;

    bool isAnimating = false;
    OptionDataSo optionData;
    Node* exteriorCircleRect = nullptr;
    QQuickItem* isOnCircle = nullptr;
    QQuickItem* isOffCircle = nullptr;
    Call* valueChanged = nullptr;
};
