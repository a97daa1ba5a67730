#include "shell/navigation/NavigationManager.h"

#include <QtMath>

#include "engine/Guard.h"
#include "engine/Tweens.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/services/DynamicFPSManager.h"
#include "framework/utility/ListExtensions.h"

int NavigationManager::CanvasScreenWidth() const { return qCeil(Stage::Current().Canvas()->width()); }

double NavigationManager::PixelsToUnitsWidthMultiplier() const {
    return static_cast<double>(CanvasScreenWidth()) / Stage::Current().ScreenSize().width();
}

double NavigationManager::PixelsToUnitsHeightMultiplier() const {
    return std::ceil(Stage::Current().Canvas()->height()) / Stage::Current().ScreenSize().height();
}

void NavigationManager::MoveTo(PageName newPageName, bool sideNavActive) {
    if (isAnimating || newPageName == CurrentPageName()) return;
    PageData* newPage = PageNamed(newPageName);
    isAnimating = true;
    if (sideNavActive) sideNavigation->CloseSideNav(false, true);

    const bool isBackward = breadcrumbs.contains(newPage);
    if (isBackward) {
        breadcrumbs.resize(breadcrumbs.indexOf(newPage));
    } else if (currentPage->CanTrackBreadcrumbs()) {
        breadcrumbs.append(currentPage);
    }

    currentPage->AnimateExit(isBackward, sideNavActive);
    newPage->AnimateEntry(!isBackward, sideNavActive, false);
    Arrive(newPage);
}

void NavigationManager::MoveBack(bool fromSwipe) {
    if (isAnimating && !fromSwipe) return;
    PageData* target = BackPage();
    if (target == currentPage) return;
    isAnimating = true;
    breadcrumbs.removeOne(target);

    currentPage->AnimateExit(true, false);
    target->AnimateEntry(false, false, fromSwipe);
    Arrive(target);
}

void NavigationManager::HandleBackPage(bool activeState) {
    PageData* backPage = BackPage();
    if (backPage == currentPage) return;

    // After a move from the side menu it may still be sliding out, and would hide itself at the end.
    Tweens::KillById(backPage);
    backPage->SetAnchoredX(0);
    Scene::SendToBack(backPage);
    backPage->SetActive(activeState);
}

void NavigationManager::Button_OpenSideNav() { sideNavigation->OpenSideNav(false); }

void NavigationManager::Button_CloseSideNav() { sideNavigation->CloseSideNav(false, false); }

void NavigationManager::BeginTransition() {
    DisableNavigation();
    DynamicFPSManager::MaxDynamicFPS();
}

void NavigationManager::EndTransition() {
    EnableNavigation();
    DynamicFPSManager::MinDynamicFPS();
    // Home at rest has nothing moving until the player picks the next page, so the script garbage that the
    // pages left behind is collected here rather than in the first frame of that page, where it would hold
    // up the slide. Other pages may still be filling or fading in once their slide ends.
    if (CurrentPageName() == PageName::Home) Stage::Current().Engine().collectGarbage();
}

void NavigationManager::OnCreated() {
    Singleton::OnCreated();
    pagesData = Scene::FindAll<PageData>();
    if (pagesData.isEmpty()) return;

    currentPage = PageNamed(PageName::Welcome);
    ForEachPage(&PageData::AwakeInitialise);
    Stage::OnApplicationQuit.Subscribe(this, [this] { ForEachPage(&PageData::ApplicationQuit); });
    Stage::OnApplicationPause.Subscribe(this, [this](bool isPaused) {
        ForEachPage([isPaused](PageData* page) { page->ApplicationPause(isPaused); });
    });
}

void NavigationManager::Setup() {
    ForEachPage([this](PageData* page) { page->StartInitialise(CanvasScreenWidth()); });
}

PageData* NavigationManager::PageNamed(PageName name) const {
    if (PageData* page = ListExtensions::FirstWith(pagesData, &PageData::Name, name)) return page;
    throw std::out_of_range("The scene has no page " + NameOf(name).toStdString());
}

PageData* NavigationManager::BackPage() const {
    return breadcrumbs.isEmpty() ? PageNamed(PageName::Home) : breadcrumbs.last();
}

void NavigationManager::Arrive(PageData* newPage) {
    if (currentPage->canBeDeletedOnExit) pagesData.removeOne(currentPage);
    currentPage = newPage;
    if (newPage->canResetBreadcrumbs) breadcrumbs.clear();

    AnalyticsServices::SendEvent("NewPage", {{"PageName", newPage->Name()}});
    sideNavigation->SetOpenDetector(newPage->Name() == PageName::Home);
}

void NavigationManager::ForEachPage(const std::function<void(PageData*)>& hook) const {
    // Each in its own guard, so that one failing page does not keep the others from loading or saving.
    for (PageData* page : pagesData) Guard::Run([&] { hook(page); });
}
