#pragma once

#include "engine/Pointer.h"
#include "engine/Tween.h"
#include "shell/navigation/PageName.h"
#include "shell/theme/ColorEngineUtils.h"

/// Base of every page: a full-screen panel that slides, follows the theme and can be swiped away.
///
/// All pages exist from the start. Only the `NavigationManager` shows and hides them.
class PageData : public PointerBlocker, public DragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PageName pageName MEMBER pageName REQUIRED)
    Q_PROPERTY(bool canTrackBreadcrumbs MEMBER canTrackBreadcrumbs)
    Q_PROPERTY(bool canResetBreadcrumbs MEMBER canResetBreadcrumbs)
    Q_PROPERTY(bool canBeDeletedOnExit MEMBER canBeDeletedOnExit)
    Q_PROPERTY(bool swipeAllowed MEMBER swipeAllowed)
    Q_PROPERTY(bool canUpdateColors MEMBER canUpdateColors)

public:
    PageData();

    PageName Name() const { return pageName; }

protected:
    /// Runs when the main scene is created, whether or not the page is shown.
    virtual void AwakeInit() {}
    /// Both run in the main scene's first frame, whether or not the page is shown.
    virtual void StartInit() {}
    virtual void StartInit(int /*canvasScreenWidth*/) {}
    virtual void ApplicationPause(bool /*isPaused*/) {}
    virtual void ApplicationQuit() {}

    /// An override calls this one first.
    void OnActivated() override;

private:
    friend class NavigationManager;

    bool CanTrackBreadcrumbs() const { return canTrackBreadcrumbs && !canBeDeletedOnExit; }

    void AwakeInitialise();
    void StartInitialise(int canvasScreenWidth);
    void AnimateEntry(bool fromRight, bool sideNavActive, bool fromSwipe);
    void AnimateExit(bool toRight, bool sideNavActive);
    void FinishExit(bool toRight);
    Tween& SlideTo(double x, Seconds duration, Ease ease);

    bool OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDragCancelled() override;

    void OnColorChanged();
    void UpdateColors(bool withAnimation);

    PageName pageName = PageName::Welcome;
    bool canTrackBreadcrumbs = true;
    bool canResetBreadcrumbs = false;
    bool canBeDeletedOnExit = false;
    bool swipeAllowed = true;
    bool canUpdateColors = true;
    bool colorsUpdatePending = false;
    QColor currentColor = ColorEngineUtils::DefaultColor;
};
