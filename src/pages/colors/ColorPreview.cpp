/*
 * Tints the marked elements of a preview. The first UpdateColor collects them and later calls
 * reuse the list, until Initialize or OnDeactivated drops it.
 */
#include "pages/colors/ColorPreview.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "shell/theme/ColorEngineUtils.h"

void ColorPreview::Initialize() {
    ScrollDots* dots = Scene::FindFirst<ScrollDots>(this);
    if (!dots) return;
    dots->Initialise(contentTransform->property("count").toInt(), 0);
    contentTransform->onSelectionChanged.Subscribe(dots, &ScrollDots::ChangeIndex);
    // The dots are new, and the next tint must find them too.
    dataIsLoaded = false;
    tintedElements.clear();
}

void ColorPreview::UpdateColor(const QColor& color, bool withAnimation) {
    // The flag is set even if nothing is found, so an empty preview is not searched again at each
    // change.
    if (!std::exchange(dataIsLoaded, true)) {
        Scene::Walk(parentTransform ? parentTransform : this, [this](QQuickItem* element) {
            if (Graphic::HasTag(element, ColorEngineUtils::MainColorTag)) tintedElements.append(element);
        });
    }
    for (QQuickItem* element : tintedElements) {
        if (element) ColorEngineUtils::ChangeSolidColor(element, color, withAnimation);
    }
}

void ColorPreview::OnDeactivated() {
    dataIsLoaded = false;
    // Flag and list are reset together, or the next walk would add the same elements twice.
    tintedElements.clear();
}
