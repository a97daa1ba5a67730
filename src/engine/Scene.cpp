/*
 * Works on the item tree under the stage's canvas, and leaves destruction and the running of hooks
 * to Lifecycle. A destroyed item can remain in the tree for a while, so the functions that list,
 * walk or activate items ask IsDestroyed first. Creation sets parent and properties before it
 * completes the item, and settles it last.
 */
#include "engine/Scene.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "engine/Lifecycle.h"
#include "engine/Stage.h"

QList<QQuickItem*> Scene::ChildrenOf(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    children.removeIf([](const QQuickItem* child) { return Lifecycle::Current().IsDestroyed(child); });
    return children;
}

void Scene::Walk(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    if (Lifecycle::Current().IsDestroyed(root)) return;
    visit(root);
    // Read after the visit, so children that the visit adds are walked too.
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) Walk(child, visit);
}

QQuickItem* Scene::Root() { return Stage::Current().Canvas(); }

void Scene::SetActive(QQuickItem* item, bool active) {
    if (Lifecycle::Current().IsDestroyed(item)) return;
    item->setVisible(active);
    Lifecycle::Current().Settle(item);
}

QQuickItem* Scene::InstantiateItem(QQmlComponent* itemTemplate, QQuickItem* parent,
                                   const QVariantMap& properties) {
    QQmlContext* context = itemTemplate->creationContext();
    QObject* object = itemTemplate->beginCreate(context ? context : itemTemplate->engine()->rootContext());
    if (!object) throw std::runtime_error(itemTemplate->errorString().toStdString());

    // Parent and properties must be in place before completeCreate, which runs the
    // componentComplete hooks that may read them.
    object->setParent(parent);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) item->setParentItem(parent);
    itemTemplate->setInitialProperties(object, properties);
    itemTemplate->completeCreate();
    if (itemTemplate->isError()) throw std::runtime_error(itemTemplate->errorString().toStdString());

    if (item) Lifecycle::Current().Settle(item);
    // Null if the template makes an object that is no item.
    return item;
}

void Scene::Destroy(QQuickItem* item) { Lifecycle::Current().Destroy(item); }

void Scene::DestroyChildren(const QQuickItem* parent) {
    // ChildrenOf returns a list of its own, so destroying cannot disturb the loop.
    for (QQuickItem* child : ChildrenOf(parent)) Destroy(child);
}

void Scene::BringToFront(QQuickItem* item) {
    // Among equal z the last child is painted on top. The item must have a parent.
    const QQuickItem* front = item->parentItem()->childItems().constLast();
    if (front != item) item->stackAfter(front);
}

void Scene::SendToBack(QQuickItem* item) {
    const QQuickItem* back = item->parentItem()->childItems().constFirst();
    if (back != item) item->stackBefore(back);
}

QRectF Scene::WorldRect(const QQuickItem* item) {
    const Stage& stage = Stage::Current();
    // With y up, the item's top left has the larger y: corners (10, 90) and (60, 40) give a height
    // of -50, which normalizing turns into 50 from y 40.
    return QRectF(stage.ToWorld(item, {0, 0}), stage.ToWorld(item, {item->width(), item->height()}))
        .normalized();
}
