/*
 * Colours an operation sign's frame and symbol in opposite ways: a white symbol on a dark frame at
 * rest, a black one on the theme colour once tapped. Creation finds the parts, which both looks
 * then share.
 */
#include "tutorials/interactive/BaseTutorialSign.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "framework/player/ThemeColor.h"

namespace {

// Hidden ones too, and items made by repeaters, which findChildren would miss.
void CollectColoured(const QQuickItem* item, QList<QQuickItem*>& images) {
    for (QQuickItem* child : item->childItems()) {
        // The search starts below the frame, so the frame itself is not in the list.
        if (child->metaObject()->indexOfProperty("color") >= 0) images.append(child);
        CollectColoured(child, images);
    }
}

} // namespace

void BaseTutorialSign::ResetState() {
    for (QQuickItem* image : insideImages) Graphic::SetColor(image, Qt::white);
    Graphic::SetColor(externalImage, unselectedColor);
}

void BaseTutorialSign::OnCreated() {
    mainRect = externalImage = Scene::ChildrenOf(this).value(0);
    if (!externalImage) throw std::logic_error("A tutorial sign needs its frame as its first child");
    // Parts named by the template are kept as they are, with nothing added.
    if (insideImages.isEmpty()) CollectColoured(externalImage, insideImages);
    ResetState();
}

void BaseTutorialSign::ShowTappedLook() {
    Graphic::SetColor(externalImage, ThemeColor::MainColor());
    for (QQuickItem* image : insideImages) Graphic::SetColor(image, Qt::black);
}
