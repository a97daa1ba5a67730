/*
 * Gives popups their shared entry and exit: the parts slide while the whole popup fades.
 * `OnCreated` records where each part rests and hides, and both animations then run through
 * `FadeAndSlide`, one towards the shown and the other towards the hidden places. The frame rate is
 * raised for the length of each animation, and the puzzle timer is stopped as a popup starts to
 * open and resumed after it has closed.
 */
#include "shell/popups/PopupData.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/GlobalEvents.h"
#include "framework/services/DynamicFPSManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/widgets/CustomClickAnimation.h"

namespace Motion = AnimationData::Popup;

PopupData::PopupData() {
    setVisible(false);
    SetAnchorPreset(AnchorPresets::StretchAll);
}

void PopupData::OnCreated() {
    for (QQuickItem* child : childItems()) {
        auto* rect = qobject_cast<Node*>(child);
        // Other children are not nodes or come after the first two; they get no slide of their own
        // and just fade with the popup.
        if (!rect || parts.size() == 2) continue;

        const bool isBody = parts.isEmpty();
        const double y = rect->AnchoredY();
        // The offsets have opposite signs, so body and close control come in from opposite
        // directions. With a deviation of 100, a body resting at 0 waits at 100, and a control
        // resting at 300 waits at 200.
        parts.append({rect, y, isBody ? y + Motion::OyDeviation : y - Motion::OyDeviation});
        if (auto* button = qobject_cast<CustomClickAnimation*>(rect); button && !isBody) {
            button->AssignClickEvent([this] { Close(); }, true);
        }
    }
}

void PopupData::OnActivated() { ColorEngineUtils::ChangeColorsInParent(this, currentColor, false); }

void PopupData::Close(Action then) { PopupManager::Instance().TryClose(popupName, std::move(then)); }

void PopupData::AnimateEntry(Action callback, const QVariantList& parameters) {
    DynamicFPSManager::MaxDynamicFPS();
    // Runs before the popup is activated, so an override can prepare the content before it is
    // seen.
    ProcessEntryParameters(parameters);
    if (canStartStopTimer) GlobalEvents::GamePlay::ToggleTimer(false);

    Scene::BringToFront(this);
    setOpacity(0);
    for (const Part& part : parts) part.rect->SetAnchoredPosition({0, part.hiddenY});
    SetActive(true);

    FadeAndSlide(1, &Part::shownY).OnComplete([callback] {
        DynamicFPSManager::MinDynamicFPS();
        callback();
    });
}

void PopupData::AnimateClose(Action callback, const QVariantList& parameters) {
    DynamicFPSManager::MaxDynamicFPS();
    ProcessExitParameters(parameters);

    FadeAndSlide(0, &Part::hiddenY).OnComplete([this, callback] {
        // Has to precede the timer check, which would otherwise count this very popup as still
        // open.
        SetActive(false);
        // Popups can stand one over another, and the puzzle's time must not run under the one still open.
        if (canStartStopTimer && !PopupManager::Instance().IsTimerPausingPopupActive())
            GlobalEvents::GamePlay::ToggleTimer(true);
        // Lowered before the callback, which may open another popup and raise the rate again.
        DynamicFPSManager::MinDynamicFPS();
        callback();
    });
}

Tween& PopupData::FadeAndSlide(double opacity, double Part::*y) {
    for (const Part& part : parts) Tweens::MoveY(part.rect, part.*y, Motion::Duration, Motion::Ease);
    // The fade stands for the whole animation: it lasts as long as the slides, and exists even for
    // a popup without parts.
    return Tweens::Fade(this, opacity, Motion::Duration, Motion::Ease);
}
