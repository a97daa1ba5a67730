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
        Tweens::Fade(this, 1, AnimationData::PlayPage::Duration, AnimationData::PlayPage::Ease);
    });
}

void CrossMathArea::Reset() {
    pendingPopulation.Kill();
    pendingItems.Kill();
    Tweens::Kill(this);
    setOpacity(0);
    Clear();
    for (QQuickItem* item : std::exchange(itemsAhead, {})) Scene::Destroy(item);
}

/// Makes an even share of what is still missing in each frame, so that the last share is made in time.
void CrossMathArea::MakeItemsAhead(const ItemCounts& counts, int framesLeft) {
    if (!madeAhead) {
        madeAhead = std::make_unique<QQuickItem>();
        madeAhead->setVisible(false);
        madeAhead->setParentItem(this);
    }
    auto missing = std::make_shared<ItemCounts>(counts);
    pendingItems = Scheduler::Current().Every(Timebase::Game, 0, this, [this, missing, framesLeft]() mutable {
        qsizetype total = 0;
        for (const auto& [itemTemplate, count] : *missing) total += count;
        qsizetype share = (total + framesLeft - 1) / std::max(framesLeft, 1);
        framesLeft = std::max(framesLeft - 1, 1);
        for (auto& [itemTemplate, count] : *missing) {
            for (; count > 0 && share > 0; --count, --share) {
                itemsAhead.insert(itemTemplate, Scene::InstantiateItem(itemTemplate, madeAhead.get(), {}));
            }
        }
        if (total == 0) pendingItems.Kill();
    });
}

QQuickItem* CrossMathArea::TakeItem(QQmlComponent* itemTemplate, QQuickItem* parent) {
    QQuickItem* item = itemsAhead.take(itemTemplate);
    if (!item) return Scene::InstantiateItem(itemTemplate, parent, {});
    item->setParent(parent);
    item->setParentItem(parent);
    Lifecycle::Current().Settle(item);
    return item;
}
