#pragma once

#include <QQmlComponent>

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "gameplay/crossmath/CrossMathInterfaces.h"
#include "gameplay/crossmath/CrossMathPuzzleSo.h"

/// What the board and the pocket share: each is filled from the record once its page has slid in, and shows
/// nothing while it is hidden.
///
/// A large board is too many items to make in one frame. So the items of a puzzle are kept out of sight for
/// the next one, what is still missing is made there a few at a time while the page slides in, and all are
/// only put in their places when the area is filled.
class CrossMathArea : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)

public:
    void Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager);

protected:
    using ItemCounts = QList<std::pair<QQmlComponent*, qsizetype>>;

    virtual void Populate() = 0;
    virtual void Clear() = 0;
    /// How many items of each template the next filling takes.
    virtual ItemCounts ItemsNeeded() const = 0;

    /// Takes an item out of sight, to serve again as one of its template.
    void PutAside(QQmlComponent* itemTemplate, QQuickItem* item);
    /// An item of the template under the parent: one that was made ahead, or else a new one.
    template <class T>
    T* Take(QQmlComponent* itemTemplate, QQuickItem* parent) {
        if (auto* item = dynamic_cast<T*>(TakeItem(itemTemplate, parent))) return item;
        throw std::runtime_error("The template makes an item of another type.");
    }

    void OnDeactivated() override { Reset(); }

    std::shared_ptr<CrossMathPuzzleSo> puzzle;
    ICrossMathManager* manager = nullptr;
    QQmlComponent* cellTemplate = nullptr;

private:
    void Reset();
    void MakeItemsAhead(const ItemCounts& counts, int framesLeft);
    QQuickItem* TakeItem(QQmlComponent* itemTemplate, QQuickItem* parent);
    QQuickItem* Hidden();

    Scheduler::Handle pendingPopulation;
    Scheduler::Handle pendingItems;
    /// Hidden, so that nothing made ahead can be seen or touched before it has its place.
    std::unique_ptr<QQuickItem> madeAhead;
    QMultiHash<QQmlComponent*, QQuickItem*> itemsAhead;
};
