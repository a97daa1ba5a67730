#pragma once

#include "shell/popups/PopupData.h"

/// Asks whether to go on with the parked endless puzzle or to drop it for a new one.
class ResumeGamePopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Button_Resume();
    Q_INVOKABLE void Button_NewGame();
};
