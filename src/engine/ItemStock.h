#pragma once

#include <QMultiHash>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/Scheduler.h"

/// Items of some templates, kept out of sight until a filling takes them: made ahead a few a frame, or put
/// aside by a filling that no longer needs them. Making all the items of a large board in one frame would
/// hold that frame up.
class ItemStock {
public:
    /// So many items of a template, made with these properties.
    struct Kind {
        QQmlComponent* itemTemplate = nullptr;
        qsizetype count = 0;
        QVariantMap properties;
    };

    /// Where the items wait: in the owner's window, where Qt prepares the drawing of hidden items too, so
    /// that showing them costs little, or outside it, where they hold no drawing until they are taken.
    enum class Keeping { Drawn, Undrawn };

    explicit ItemStock(QQuickItem& owner, Keeping keeping = Keeping::Drawn)
        : owner(owner), keeping(keeping) {}
    ItemStock(const ItemStock&) = delete;
    ItemStock& operator=(const ItemStock&) = delete;
    ~ItemStock() { making.Kill(); }

    /// Makes what the stock lacks of each kind, an even share a frame, so that the last share is made in the
    /// last of the frames. Replaces a making that is still under way.
    void MakeAhead(const QList<Kind>& kinds, int frames);
    void StopMaking() { making.Kill(); }

    /// Takes the item out of sight, to serve again as one of its template. One that is destroyed is let go.
    void PutAside(QQmlComponent* itemTemplate, QQuickItem* item);
    /// An item of the template under the parent: one of the stock, or else a new one made with the
    /// properties.
    template <class T>
    T* Take(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties = {}) {
        if (auto* item = dynamic_cast<T*>(TakeItem(itemTemplate, parent, properties))) return item;
        throw std::runtime_error("The template makes an item of another type.");
    }
    /// Destroys what the stock holds.
    void Empty();

private:
    QQuickItem* TakeItem(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties);
    QQuickItem* Hidden();

    QQuickItem& owner;
    Keeping keeping;
    Scheduler::Handle making;
    /// Hidden, so that nothing in the stock can be seen or touched.
    std::unique_ptr<QQuickItem> hidden;
    QMultiHash<QQmlComponent*, QQuickItem*> items;
};
