/*
 * Compares what each node was last told with what it is now, and runs the hooks that make up the
 * difference. Changes reach it at once through Settle and Destroy, or are noted and settled when
 * the next frame begins. Set-ups wait in a queue for that beginning, and deletions for the frame's
 * end.
 */
#include "engine/Lifecycle.h"

#include <QScopedValueRollback>

#include "engine/FrameLoop.h"
#include "engine/Guard.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"

namespace {

int DepthOf(const QQuickItem* item) { return item ? 1 + DepthOf(item->parentItem()) : 0; }

} // namespace

void Lifecycle::Settle(QQuickItem* root) {
    if (!root->window()) return;
    const QList<Node*> found = Scene::FindAll<Node>(root);
    // Guarded pointers, since a hook may delete nodes later in the list.
    const Nodes nodes(found.begin(), found.end());

    Create(nodes);
    // Settle was called from a creation hook: activating now would overtake the creation hooks
    // still to run.
    if (isCreating) return;

    PointerInput::Current().CancelGesturesOnHiddenItems();
    for (Node* node : nodes) {
        if (node) UpdateActivity(node);
    }
}

void Lifecycle::NoteChange(Node* node) {
    changed.append(node);
    FrameLoop::Current().Wake();
}

void Lifecycle::Destroy(QQuickItem* item) {
    // Hidden first, so that the nodes below count as inactive and get their deactivation hooks.
    item->setVisible(false);
    for (Node* node : Scene::FindAll<Node>(item)) UpdateActivity(node);
    destroyed.insert(item, item);
    FrameLoop::Current().Wake();
}

// Comparing the guarded pointer too keeps a new item at a deleted one's address from counting as
// destroyed.
bool Lifecycle::IsDestroyed(const QQuickItem* item) const { return destroyed.value(item) == item; }

void Lifecycle::BeginFrame() {
    Nodes unsettled = std::exchange(changed, {});
    unsettled.removeIf(IsSettled);
    // Settling a parent settles its subtree, so the children that follow are mostly skipped.
    std::ranges::stable_sort(unsettled, {}, DepthOf);
    for (Node* node : unsettled) {
        if (!IsSettled(node)) Settle(node);
    }

    // A set-up may activate further nodes, whose first frame this is too.
    while (!awaitingSetup.isEmpty()) {
        Node* node = awaitingSetup.takeFirst();
        // A node that was deactivated while waiting is passed over and queued again when next
        // activated. One queued twice is set up once.
        if (node && node->wasActivated && !std::exchange(node->wasSetUp, true)) {
            Guard::Run([node] { node->Setup(); });
        }
    }
}

void Lifecycle::EndFrame() {
    PointerInput::Current().CancelGesturesOnHiddenItems();
    // Deleting an item may delete another of the list as its child; that pointer is then null, and
    // deleting it does nothing.
    for (const QPointer<QQuickItem>& item : std::exchange(destroyed, {})) delete item;
}

bool Lifecycle::HasWork() const {
    return !awaitingSetup.isEmpty() || !destroyed.isEmpty() || !std::ranges::all_of(changed, IsSettled);
}

void Lifecycle::Create(const Nodes& nodes) {
    const QScopedValueRollback creating(isCreating, true);
    for (Node* node : nodes) {
        if (node && !std::exchange(node->wasCreated, true)) Guard::Run([node] { node->OnCreated(); });
    }
}

void Lifecycle::UpdateActivity(Node* node) {
    if (!node->wasCreated || node->wasActivated == node->IsActive()) return;
    // Recorded before the hooks run, so that a hook that settles this node again does not repeat
    // them.
    node->wasActivated = node->IsActive();

    if (node->wasActivated) {
        if (!node->wasSetUp) awaitingSetup.append(node);
        Guard::Run([node] { node->OnActivated(); });
    } else {
        for (const Action& unsubscribe : std::exchange(node->unsubscriptions, {})) unsubscribe();
        Guard::Run([node] { node->OnDeactivated(); });
    }
}

bool Lifecycle::IsSettled(const Node* node) {
    // A node outside a window cannot be settled, and counting it as work would keep frames running
    // for nothing.
    return !node || !node->window() || (node->wasCreated && node->wasActivated == node->IsActive());
}
