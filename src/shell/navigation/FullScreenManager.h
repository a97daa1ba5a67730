#pragma once

#include "framework/Singleton.h"
#include "shell/theme/ColorEngineUtils.h"
#include "shell/widgets/CustomClickAnimation.h"

SCENE_ENUM(FullPage, Gridlore);

/// A page that fades in over everything, apart from the navigation and its history.
class FullScreenPage : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FullPage pageName MEMBER pageName REQUIRED)
    Q_PROPERTY(CustomClickAnimation* closeButton MEMBER closeButton REQUIRED)

public:
    FullScreenPage();

    FullPage FullPageName() const { return pageName; }
    bool IsAnimating() const { return isAnimating; }

    /// Either stops a running fade, whose callback then never runs.
    void EntryAnimation(Action callback);
    void ExitAnimation(Action callback);

protected:
    void Setup() override;
    void OnActivated() override;

private:
    /// Returns what ends the fade.
    Action BeginFade(Action callback);

    bool isAnimating = false;
    FullPage pageName = FullPage::Gridlore;
    QColor currentColor = ColorEngineUtils::DefaultColor;
    CustomClickAnimation* closeButton = nullptr;
};

/// Shows and closes the overlay pages, which stand inside it. Requests during a fade are dropped, unless
/// they bypass it.
class FullScreenManager : public Singleton<FullScreenManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowFullScreen(FullPage page, bool bypassAnimation = false, Action callback = {});
    void CloseFullScreen(FullPage page, bool bypassAnimation = false, Action callback = {});
    bool IsAnimating(FullPage pageName);
    bool IsAnyPageAnimating();

private:
    FullScreenPage* PageNamed(FullPage pageName);
};

/// A button that shows an overlay page.
class FullScreenButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FullPage pageName MEMBER pageName REQUIRED)

protected:
    void OnClickAction() override;

private:
    FullPage pageName = FullPage::Gridlore;
};
