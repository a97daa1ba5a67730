/*
 * Keeps the popups as its own children and lets one of them animate at a time. A request passes
 * the `isAnimating` gate, finds or makes its popup and starts the animation, whose end reopens the
 * gate and then runs the caller's callback. A closed popup stays as an inactive child and is used
 * again, unless it is marked to be destroyed.
 */
#include "shell/popups/PopupManager.h"

#include "framework/services/AnalyticsServices.h"
#include "framework/utility/ListExtensions.h"

bool PopupManager::IsPopupActive(Popup popupName) const {
    const PopupData* popup = Existing(popupName);
    return popup && popup->IsActive();
}

bool PopupManager::IsTimerPausingPopupActive() const {
    return std::ranges::any_of(Scene::ChildrenOf(this), [](QQuickItem* child) {
        const auto* popup = qobject_cast<PopupData*>(child);
        return popup && popup->canStartStopTimer && popup->IsActive();
    });
}

bool PopupManager::TryOpen(Popup popupName, Action callback, const QVariantList& parameters) {
    // A false result means that nothing was started, be it for a running animation, a popup
    // already open or a missing template.
    if (isAnimating || IsPopupActive(popupName)) return false;
    PopupData* popup = Existing(popupName);
    if (!popup) popup = CreateFromTemplate(popupName);
    if (!popup) return false;

    isAnimating = true;
    const auto onOpened = [this, callback] {
        // Cleared before the callback, so that the callback can itself open or close a popup.
        isAnimating = false;
        RunIfSet(callback);
    };
    popup->AnimateEntry(onOpened, parameters);
    AnalyticsServices::SendEvent("PopupOpened", {{"Name", popupName}});
    return true;
}

bool PopupManager::TryClose(Popup popupName, Action callback, const QVariantList& parameters) {
    // Past this test the popup exists, since only an existing one can be active.
    if (isAnimating || !IsPopupActive(popupName)) return false;
    PopupData* popup = Existing(popupName);

    isAnimating = true;
    const auto onClosed = [this, popup, callback] {
        isAnimating = false;
        // Before the callback, which may open the same popup again. It is deleted only after this frame.
        if (popup->canBeDestroyed) Scene::Destroy(popup);
        RunIfSet(callback);
    };
    popup->AnimateClose(onClosed, parameters);
    return true;
}

PopupData* PopupManager::Existing(Popup popupName) const {
    for (QQuickItem* child : Scene::ChildrenOf(this)) {
        auto* popup = qobject_cast<PopupData*>(child);
        if (popup && popup->PopupName() == popupName) return popup;
    }
    return nullptr;
}

PopupData* PopupManager::CreateFromTemplate(Popup popupName) {
    // Templates are plain objects and not items, so they are searched for among the `QObject`
    // children.
    const auto templates = findChildren<PopupTemplate*>(Qt::FindDirectChildrenOnly);
    const PopupTemplate* source = ListExtensions::FirstWith(templates, &PopupTemplate::popupName, popupName);
    if (!source) return nullptr;

    auto* popup = Scene::Instantiate<PopupData>(source->content, this);
    // Takes the name from the template, because `Existing` recognises a popup by it. Content that
    // sets no name would otherwise keep the default and be taken for another popup.
    popup->popupName = popupName;
    return popup;
}
