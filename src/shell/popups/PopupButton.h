/*
 * Declares a button that adds the opening of one popup, chosen in the scene, to the base click
 * handling.
 */
#pragma once

#include "shell/popups/PopupData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// A button that opens a popup.
class PopupButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup targetPopup MEMBER targetPopup REQUIRED)

protected:
    void OnClickAction() override;

private:
    // Only a starting value, as the property is required.
    Popup targetPopup = Popup::UpdateAvailable;
};
