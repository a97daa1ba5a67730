#include "gameplay/crossmath/CrossMathArea.h"

#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

constexpr Seconds PopulationDelay = AnimationData::Navigation::EntryDuration + 0.1;
/// The frames of the page's slide at 60 Hz, over which the items are made.
constexpr int FramesAhead = static_cast<int>(AnimationData::Navigation::EntryDuration * 60);

} // namespace

void CrossMathArea::Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager) {
    Reset();
    puzzle = std::move(newPuzzle);
    manager = &newManager;
    MakeItemsAhead(ItemsNeeded(), FramesAhead);
    pendingPopulation = Scheduler::Current().After(Timebase::Game, PopulationDelay, this, [this] {
        pendingItems.Kill();
        Populate();
        // Tiles go from the pocket to the board, so the board's share of them would grow with each puzzle.
        for (QQuickItem* item : std::exchange(itemsAhead, {})) Scene::Destroy(item);
        Tweens::Fade(this, 1, AnimationData::PlayPage::Duration, AnimationData::PlayPage::Ease);
    });
}

void CrossMathArea::Reset() {
    pendingPopulation.Kill();
    pendingItems.Kill();
    Tweens::Kill(this);
    setOpacity(0);
    Clear();
}

/// Makes an even share of what is still missing in each frame, so that the last share is made in time.
void CrossMathArea::MakeItemsAhead(const ItemCounts& counts, int framesLeft) {
    auto missing = std::make_shared<ItemCounts>(counts);
    for (auto& [itemTemplate, count] : *missing)
        count = std::max(count - itemsAhead.count(itemTemplate), qsizetype(0));
    pendingItems = Scheduler::Current().Every(Timebase::Game, 0, this, [this, missing, framesLeft]() mutable {
        qsizetype total = 0;
        for (const auto& [itemTemplate, count] : *missing) total += count;
        qsizetype share = (total + framesLeft - 1) / std::max(framesLeft, 1);
        framesLeft = std::max(framesLeft - 1, 1);
        for (auto& [itemTemplate, count] : *missing) {
            for (; count > 0 && share > 0; --count, --share) {
                itemsAhead.insert(itemTemplate, Scene::InstantiateItem(itemTemplate, Hidden(), {}));
            }
        }
        if (total == 0) pendingItems.Kill();
    });
}

void CrossMathArea::PutAside(QQmlComponent* itemTemplate, QQuickItem* item) {
    Tweens::Kill(item);
    item->setScale(1);
    item->setParent(Hidden());
    item->setParentItem(Hidden());
    Lifecycle::Current().Settle(item);
    itemsAhead.insert(itemTemplate, item);
}

QQuickItem* CrossMathArea::Hidden() {
    if (!madeAhead) {
        madeAhead = std::make_unique<QQuickItem>();
        madeAhead->setVisible(false);
        madeAhead->setParentItem(this);
    }
    return madeAhead.get();
}

QQuickItem* CrossMathArea::TakeItem(QQmlComponent* itemTemplate, QQuickItem* parent) {
    QQuickItem* item = itemsAhead.take(itemTemplate);
    if (!item) return Scene::InstantiateItem(itemTemplate, parent, {});
    item->setParent(parent);
    item->setParentItem(parent);
    Lifecycle::Current().Settle(item);
    return item;
}
