#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <stdexcept>

/// Finds, makes, orders and destroys the items of the running scenes.
namespace Scene {

/// The children of an item, without those that are destroyed and wait to be deleted.
QList<QQuickItem*> ChildrenOf(const QQuickItem* parent);

/// Visits an item and everything below it, active or not, parents first.
void Walk(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

/// Every `T` at or below an item, active or not, parents first. `T` may be an interface.
template <class T>
QList<T*> FindAll(QQuickItem* root) {
    QList<T*> found;
    Walk(root, [&found](QQuickItem* item) {
        if (auto* match = dynamic_cast<T*>(item)) found.append(match);
    });
    return found;
}

/// The item that holds every loaded scene.
QQuickItem* Root();

template <class T>
QList<T*> FindAll() {
    return FindAll<T>(Root());
}

template <class T>
T* FindFirst(QQuickItem* root) {
    return FindAll<T>(root).value(0);
}

/// The item itself or its nearest ancestor that is a `T`.
template <class T>
T* FindAbove(QQuickItem* item) {
    while (item && !dynamic_cast<T*>(item)) item = item->parentItem();
    return dynamic_cast<T*>(item);
}

/// Switches an item on or off, and runs the hooks of the nodes at and below it before returning.
void SetActive(QQuickItem* item, bool active);

/// Makes an item from a template as the last child of `parent`, which owns it, and runs its hooks.
QQuickItem* InstantiateItem(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties);

template <class T = QQuickItem>
T* Instantiate(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties = {}) {
    if (auto* item = dynamic_cast<T*>(InstantiateItem(itemTemplate, parent, properties))) return item;
    throw std::logic_error(std::string("The template is not a ") + T::staticMetaObject.className());
}

/// Deactivates an item now and deletes it at the end of the frame.
void Destroy(QQuickItem* item);
void DestroyChildren(const QQuickItem* parent);

void BringToFront(QQuickItem* item);
void SendToBack(QQuickItem* item);

/// An item's bounds in screen pixels, with y up.
QRectF WorldRect(const QQuickItem* item);

} // namespace Scene
