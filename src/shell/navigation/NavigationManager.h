#pragma once

#include "framework/Singleton.h"
#include "shell/navigation/PageData.h"
#include "shell/navigation/SideNavigation.h"

/// The only way to change page. It keeps the history, and the busy flag that guards all input meanwhile.
class NavigationManager : public Singleton<NavigationManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SideNavigation* sideNavigation MEMBER sideNavigation)

public:
    bool IsAnimating() const { return isAnimating; }
    PageName CurrentPageName() const { return currentPage ? currentPage->Name() : PageName::Welcome; }

    int CanvasScreenWidth() const;
    double PixelsToUnitsWidthMultiplier() const;
    double PixelsToUnitsHeightMultiplier() const;

    /// Dropped while busy, or when the page is the current one. `sideNavActive`: the side menu asks.
    void MoveTo(PageName newPageName, bool sideNavActive = false);
    /// To the last page of the history, or Home. Dropped while busy, unless a swipe is what made it busy.
    void MoveBack(bool fromSwipe = false);
    /// Whether a step back leads anywhere: from Home with no history it does not.
    bool CanMoveBack() const { return BackPage() != currentPage; }
    /// Shows or hides, beneath the current page, the page that a swipe would lead back to.
    void HandleBackPage(bool activeState);

    Q_INVOKABLE void Button_OpenSideNav();
    Q_INVOKABLE void Button_CloseSideNav();

    void DisableNavigation() { isAnimating = true; }
    void EnableNavigation() { isAnimating = false; }
    /// As the two above, and also raise and lower the frame rate.
    void BeginTransition();
    void EndTransition();

protected:
    void OnCreated() override;
    void Setup() override;

private:
    PageData* PageNamed(PageName name) const;
    PageData* BackPage() const;
    void Arrive(PageData* newPage);
    void ForEachPage(const std::function<void(PageData*)>& hook) const;

    PageData* currentPage = nullptr;
    QList<PageData*> pagesData;
    QList<PageData*> breadcrumbs;
    bool isAnimating = false;
    SideNavigation* sideNavigation = nullptr;
};
