/*
 * Builds one entry for each character that has a template and answers questions about the board by
 * adding up what the entries say. A new puzzle replaces the old one in a fixed order: stop what is
 * running, fade out if something is shown, rebuild, then fade in. Input is off from the
 * interruption until the new entries stand.
 */
#include "gameplay/sticks/SticksContainer.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace Motion = AnimationData::PlayPage;

void SticksContainer::Initialise(const SticksPuzzleSo& puzzle, Action equationChangedCallback,
                                 Action completeCallback) {
    // Also ends an earlier fade, which would otherwise go on to fill the board with its own
    // puzzle.
    Interrupt();
    if (currentSticksEntries.isEmpty()) {
        PopulateData(puzzle, equationChangedCallback);
        canvasGroup->setOpacity(1);
        return RunIfSet(completeCallback);
    }

    // The lambda holds its own copy of the puzzle, so the caller's may go before the fade ends.
    Tweens::Fade(canvasGroup, 0, Motion::Duration, Motion::Ease).OnComplete([=, this] {
        PopulateData(puzzle, equationChangedCallback);
        Tweens::Fade(canvasGroup, 1, Motion::Duration, Motion::Ease).OnComplete(completeCallback);
    });
}

QString SticksContainer::GetCurrentEquation() const {
    QString equation;
    for (const SticksEntry* entry : currentSticksEntries) equation += entry->CharValue();
    return equation;
}

int SticksContainer::CurrentNumberOfMoves() const {
    int moves = 0;
    for (const SticksEntry* entry : currentSticksEntries) moves += entry->CurrentNumberOfMoves();
    return moves;
}

QList<StickSlot*> SticksContainer::AvailableSlots() const {
    QList<StickSlot*> available;
    for (const SticksEntry* entry : currentSticksEntries) available += entry->AvailableSlots();
    return available;
}

void SticksContainer::OnDeactivated() {
    Interrupt();
    ClearEntries();
    // The board is now empty, so the next `Initialise` takes the direct way and makes it visible
    // again.
    canvasGroup->setOpacity(0);
}

/// Ends all play on the entries that are about to go, so that no stick outlives its slot.
void SticksContainer::Interrupt() {
    Tweens::Kill(canvasGroup);
    canvasGroup->setEnabled(false);
    // Sticks out of their slots hang here and would not go away with the entries.
    Scene::DestroyChildren(dragLayer);
}

void SticksContainer::PopulateData(const SticksPuzzleSo& puzzle, const Action& onEquationChanged) {
    ClearEntries();
    const QString& equation = puzzle.SticksEquation();
    for (qsizetype index = 0; index < equation.size(); ++index) {
        const std::optional<StickTemplate> kind = SticksUtil::TemplateOf(equation[index]);
        // A character without a template makes no entry, but still uses up its place in the row.
        if (!kind) continue;

        // With 3 per row, indexes 0 to 2 go to the first row and 3 to 5 to the second; with two
        // rows, index 6 also lands in the second. At least one row is needed, as `last` is read
        // every time.
        QQuickItem* row = rows.value(index / maxEntriesPerRow, rows.last());
        auto* entry = Scene::Instantiate<SticksEntry>(availableEntries.at(qToUnderlying(*kind)), row);
        entry->Initialise(equation[index], onEquationChanged);
        currentSticksEntries.append(entry);
    }
    remainingMoves->UpdateMoves(puzzle.MaxMoves());
    canvasGroup->setEnabled(true);
}

void SticksContainer::ClearEntries() {
    // The list is emptied before the first entry is destroyed, so it never holds one that is
    // already gone.
    for (SticksEntry* entry : std::exchange(currentSticksEntries, {})) Scene::Destroy(entry);
}
