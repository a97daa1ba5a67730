/*
 * Turns a pointer position into a value from 0 to 1 and reports it only when it changes.
 */
#include "pages/colors/PlainSlider.h"

#include "engine/Stage.h"

void PlainSlider::SetValue(double newValue) {
    newValue = std::clamp(newValue, 0.0, 1.0);
    if (newValue == value) return;
    value = newValue;
    emit ValueChanged();
    Call::Run(valueChanged, value);
}

void PlainSlider::Follow(const Pointer& pointer) {
    const QPointF local = Stage::Current().FromWorld(this, pointer.position);
    const double along = vertical ? height() - local.y() : local.x();
    // The knob's centre travels the track less one knob: on a track of 100 with a knob of 20, a
    // press at 50 gives (50 - 10) / 80 = 0.5.
    const double travel = (vertical ? height() : width()) - knobSize;
    SetValue(travel > 0 ? (along - knobSize / 2) / travel : 0);
}
