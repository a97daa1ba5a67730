#pragma once

#include "shell/navigation/PageName.h"
#include "shell/widgets/CustomClickAnimation.h"

/// A button that moves to a page.
class NavigationButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageName targetPage MEMBER targetPage REQUIRED)
    Q_PROPERTY(bool sideNavButton MEMBER sideNavButton)

protected:
    void OnClickAction() override;

private:
    PageName targetPage = PageName::Home;
    bool sideNavButton = false;
};

/// A button that goes back one page, unless the scene gives it a `clickEvent` to run instead.
class BackArrow : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickAction() override;
};
