#include "engine/ItemStock.h"

#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

void ItemStock::MakeAhead(const QList<Kind>& kinds, int frames) {
    auto missing = std::make_shared<QList<Kind>>(kinds);
    for (Kind& kind : *missing)
        kind.count = std::max(kind.count - items.count(kind.itemTemplate), qsizetype(0));
    // Tied to no item, since the owner may be hidden all the while; the step ends with the stock.
    making = Scheduler::Current().Every(Timebase::Game, 0, nullptr, [this, missing, frames]() mutable {
        qsizetype total = 0;
        for (const Kind& kind : *missing) total += kind.count;
        qsizetype share = (total + frames - 1) / std::max(frames, 1);
        frames = std::max(frames - 1, 1);
        for (Kind& kind : *missing) {
            for (; kind.count > 0 && share > 0; --kind.count, --share)
                items.insert(kind.itemTemplate,
                             Scene::InstantiateItem(kind.itemTemplate, Hidden(), kind.properties));
        }
        if (total == 0) making.Kill();
    });
}

void ItemStock::PutAside(QQmlComponent* itemTemplate, QQuickItem* item) {
    // Two owners may let go of one item, a dragged tile say, and the first may have destroyed it: kept, it
    // would be deleted at the end of the frame and served again all the same.
    if (Lifecycle::Current().IsDestroyed(item)) return;
    Tweens::Kill(item);
    item->setScale(1);
    item->setParent(Hidden());
    item->setParentItem(Hidden());
    Lifecycle::Current().Settle(item);
    items.insert(itemTemplate, item);
}

void ItemStock::Empty() {
    for (QQuickItem* item : std::exchange(items, {})) Scene::Destroy(item);
}

QQuickItem* ItemStock::TakeItem(QQmlComponent* itemTemplate, QQuickItem* parent,
                                const QVariantMap& properties) {
    QQuickItem* item = items.take(itemTemplate);
    if (!item) return Scene::InstantiateItem(itemTemplate, parent, properties);
    item->setParent(parent);
    item->setParentItem(parent);
    Lifecycle::Current().Settle(item);
    return item;
}

QQuickItem* ItemStock::Hidden() {
    if (!hidden) {
        hidden = std::make_unique<QQuickItem>();
        hidden->setVisible(false);
        if (keeping == Keeping::Drawn) hidden->setParentItem(&owner);
    }
    return hidden.get();
}
