#include "engine/Stage.h"

#include <QScreen>

#include "engine/Guard.h"
#include "engine/Scene.h"

namespace {

double ScaleToFit(QSizeF content, QSizeF frame) {
    return std::min(frame.width() / content.width(), frame.height() / content.height());
}

using HeldItems = QList<QPointer<QQuickItem>>;

/// Clears the contents of every item below a hidden one, all of which are hidden too.
void TakeContents(QQuickItem* item, HeldItems& held) {
    if (item->flags().testFlag(QQuickItem::ItemHasContents)) {
        item->setFlag(QQuickItem::ItemHasContents, false);
        held.append(item);
    }
    for (QQuickItem* child : item->childItems()) TakeContents(child, held);
}

QQuickItem* TopmostHidden(QQuickItem* item) {
    while (item->parentItem() && !item->parentItem()->isVisible()) item = item->parentItem();
    return item;
}

/// Gives the held items their contents back once the hidden item is shown, all but those that another
/// hidden item below it still hides. One watch serves them all, as a watch on each item would cost about a
/// megabyte. An item moved out from under the hidden one would wait for it too, but the game moves only
/// items that it made after their scene was shown.
void HoldUntilShown(QQuickItem* hidden, const HeldItems& held) {
    QObject::connect(
        hidden, &QQuickItem::visibleChanged, hidden,
        [held] {
            QHash<QQuickItem*, HeldItems> stillHidden;
            for (const QPointer<QQuickItem>& item : held) {
                if (!item) continue;
                if (!item->isVisible()) {
                    stillHidden[TopmostHidden(item)].append(item);
                    continue;
                }
                item->setFlag(QQuickItem::ItemHasContents);
                item->update();
            }
            for (const auto& [hiding, items] : stillHidden.asKeyValueRange()) HoldUntilShown(hiding, items);
        },
        Qt::SingleShotConnection);
}

// Qt builds the scene-graph nodes of every item that comes into the window, hidden or not, and lays out the
// glyphs of every hidden text, while most of a scene is pages that the player has not opened. What is hidden
// when its scene is shown has no contents until it is first shown.
void HoldBackHiddenContents(QQuickItem* item) {
    if (item->isVisible()) {
        for (QQuickItem* child : item->childItems()) HoldBackHiddenContents(child);
        return;
    }
    HeldItems held;
    TakeContents(item, held);
    // A hidden item is first shown when its visibility first changes.
    if (!held.isEmpty()) HoldUntilShown(item, held);
}

} // namespace

void Stage::ConfigureQt() {
    // The threaded render loop would bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
}

Stage::Stage(Clock& clock, QSize screenSize) : loop(clock) {
    engine.addImportPath(":/qml");
    window.setColor(Qt::black);

    screen->setSize(screenSize);
    screen->setClip(true);
    screen->setTransformOrigin(QQuickItem::TopLeft);

    canvas->setScale(ScaleToFit(ReferenceSize, screenSize));
    canvas->setSize(screen->size() / canvas->scale());
    canvas->setTransformOrigin(QQuickItem::TopLeft);

    connect(&window, &QWindow::widthChanged, this, &Stage::FitScreenIntoWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitScreenIntoWindow);
    window.resize(screenSize);
    FitScreenIntoWindow();
}

// The items go first, while everything they may turn to is still there.
Stage::~Stage() { qDeleteAll(canvas->childItems()); }

void Stage::ShowScene(QQuickItem* root) {
    if (scene) Scene::Destroy(scene);
    scene = root;
    root->setSize(canvas->size());
    HoldBackHiddenContents(root);
    root->setParent(canvas);
    root->setParentItem(canvas);
    Scene::SendToBack(root);
    Lifecycle::Current().Settle(root);
}

void Stage::KeepAcrossScenes(QQuickItem* item) {
    item->setParent(canvas);
    item->setParentItem(canvas);
}

double Stage::RefreshRate() const { return window.screen()->refreshRate(); }

QImage Stage::CaptureScreen() {
    const QRectF shown = screen->mapRectToScene(screen->boundingRect());
    const double ratio = window.effectiveDevicePixelRatio();
    return window.grabWindow().copy(QRectF(shown.topLeft() * ratio, shown.size() * ratio).toRect());
}

void Stage::SetSafeAreaInsets(QMarginsF insets) {
    safeAreaInsets = insets;
    emit SafeAreaChanged();
}

QPointF Stage::ToWorld(const QQuickItem* item, QPointF point) const {
    const QPointF onScreen = screen->mapFromItem(item, point);
    return {onScreen.x(), screen->height() - onScreen.y()};
}

QPointF Stage::FromWorld(const QQuickItem* item, QPointF worldPoint) const {
    return screen->mapToItem(item, {worldPoint.x(), screen->height() - worldPoint.y()});
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    input.CancelAllGestures();
    loop.SetPaused(paused);
    Guard::Run([paused] { OnApplicationPause.Raise(paused); });
}

void Stage::NotifyQuit() {
    input.CancelAllGestures();
    Guard::Run([] { OnApplicationQuit.Raise(); });
}

void Stage::FitScreenIntoWindow() {
    if (window.size().isEmpty()) return;
    screen->setScale(ScaleToFit(screen->size(), window.size()));
    const QSizeF border = (QSizeF(window.size()) - screen->size() * screen->scale()) / 2;
    screen->setPosition({border.width(), border.height()});
    emit ViewScaleChanged();
}
