/*
 * Shows the picture whose layout matches the puzzle and fills it with the entries. When no picture
 * is active it appears at once; otherwise the shown one fades out first, and the swap happens
 * while nothing can be seen.
 */
#include "gameplay/numerical/pictures/NumericalTemplatesContainer.h"

#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "framework/AnimationData.h"
#include "framework/utility/ListExtensions.h"

namespace Motion = AnimationData::PlayPage;

void NumericalTemplatesContainer::Initialise(const NumericalPuzzleSo& puzzle) {
    Tweens::Kill(this);
    if (std::ranges::none_of(puzzleTemplates, &Node::IsActive)) {
        // Deactivation leaves the opacity at 0, and a fade cut short leaves it in between.
        setOpacity(1);
        return Show(puzzle.Template(), puzzle.NumericalEntries());
    }

    // Layout and entries are copied into the callback, since the puzzle may be gone when the fade
    // ends.
    Tweens::Fade(this, 0, Motion::Duration, Motion::Ease)
        .OnComplete([this, layout = puzzle.Template(), entries = puzzle.NumericalEntries()] {
            HidePictures();
            Show(layout, entries);
            Tweens::Fade(this, 1, Motion::Duration, Motion::Ease);
        });
}

void NumericalTemplatesContainer::OnCreated() {
    puzzleTemplates = Scene::FindAll<PuzzleTemplateVisual>(this);
    HidePictures();
}

void NumericalTemplatesContainer::OnDeactivated() {
    Tweens::Kill(this);
    HidePictures();
    setOpacity(0);
}

void NumericalTemplatesContainer::Show(PuzzleTemplate layout, const QStringList& entries) {
    PuzzleTemplateVisual* picture =
        ListExtensions::FirstWith(puzzleTemplates, &PuzzleTemplateVisual::Template, layout);
    // A layout without a picture leaves the container empty.
    if (!picture) return;
    picture->SetActive(true);
    picture->PopulateData(entries);
}

void NumericalTemplatesContainer::HidePictures() {
    for (PuzzleTemplateVisual* picture : puzzleTemplates) picture->SetActive(false);
}
