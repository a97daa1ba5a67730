#pragma once

#include "engine/Pointer.h"

/// Receives clicks, without the fade and the sound of the game's usual buttons.
class PlainButton : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> onClick;

private:
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
};
