#pragma once

#include "engine/Pointer.h"
#include "shell/navigation/DimmPanel.h"
#include "shell/theme/ThemedLayer.h"

/// The menu that slides in from the left. Its anchored x is where its right edge is: closed, that edge still
/// reaches into the screen by the width of the strip that opens it.
class SideNavigation : public ThemedLayer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double defaultOxPosition MEMBER defaultOxPosition CONSTANT)
    Q_PROPERTY(DimmPanel* dimmPanel MEMBER dimmPanel REQUIRED)
    Q_PROPERTY(Node* openSideNav MEMBER openSideNav REQUIRED)
    Q_PROPERTY(Node* closeSideNav MEMBER closeSideNav REQUIRED)

public:
    void OpenSideNav(bool fromSwipe);
    void CloseSideNav(bool fromSwipe, bool fromNavigation);

    void DragSideNavigation(double distance);
    /// Springs back to where the drag began.
    void CancelDrag(bool whileOpening);

    void SetOpenDetector(bool active) { openSideNav->SetActive(active); }
    void SetDataPanel(bool active) { closeSideNav->SetActive(active); }

protected:
    void OnCreated() override;

private:
    double OpenFraction() const;
    void SlideOpen(Seconds duration, Ease dimEase, Ease ease);
    void SlideShut(Seconds duration, Ease ease, bool fromNavigation);

    double defaultOxPosition = 85;
    DimmPanel* dimmPanel = nullptr;
    Node* openSideNav = nullptr;
    Node* closeSideNav = nullptr;
};
