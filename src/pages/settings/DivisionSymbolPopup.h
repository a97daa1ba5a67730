#pragma once

#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Offers the three division signs. A tap on one applies it, so the save button only closes.
class DivisionSymbolPopup : public PopupData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomClickAnimation* saveButton MEMBER saveButton REQUIRED)

protected:
    void Setup() override {
        saveButton->AssignClickEvent([this] { Close(); });
    }

private:
    CustomClickAnimation* saveButton = nullptr;
};
