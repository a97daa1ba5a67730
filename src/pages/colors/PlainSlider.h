#pragma once

#include "engine/Call.h"
#include "engine/Pointer.h"

/// A value from 0 to 1 that the player sets by pressing or dragging along a track. `PlainSliderFace` draws
/// it; its knob is `knobSize` units long, and lies at either end at 0 and at 1.
class PlainSlider : public PointerBlocker, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(bool vertical MEMBER vertical NOTIFY VerticalChanged)
    Q_PROPERTY(double knobSize MEMBER knobSize NOTIFY KnobSizeChanged)
    /// Runs at every change of the value, whoever made it.
    Q_PROPERTY(Call* valueChanged MEMBER valueChanged)

public:
    double Value() const { return value; }
    void SetValue(double newValue);

signals:
    void ValueChanged();
    void VerticalChanged();
    void KnobSizeChanged();

private:
    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    bool OnBeginDrag(const Pointer&) override { return true; }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void Follow(const Pointer& pointer);

    double value = 0;
    bool vertical = false;
    double knobSize = 0;
    Call* valueChanged = nullptr;
};
