/*
 * Steps through numbered stages, each with a line of text and an animation, and raises one event
 * when the animation ends. Each call of `OnTutorialPartCompleted` moves `eventIndex` on by one,
 * and that index picks both the text and the stage. Nothing here waits for a running stage to end,
 * so the order rests on the callers, who should be set off by the stage's own event.
 */
#include "tutorials/numberssum/TutorialNumbersSumPageManager.h"

#include "engine/Graphic.h"
#include "engine/Tweens.h"
#include "framework/player/ThemeColor.h"

namespace {

constexpr Seconds StageDuration = 0.3;
constexpr Ease StageEase = Ease::InOutCubic;

constexpr QSizeF TwoRowsBoard{1300, 875};
constexpr QSizeF TwoRowsDigits{1000, 492.5};
constexpr QSizeF ThreeRowsBoard{1300, 1080};
constexpr QSizeF ThreeRowsDigits{1000, 738.75};
constexpr QSizeF SquareBoard{1300, 1300};
constexpr QSizeF SquareDigits{1000, 1000};

// The fades all last equally long, so the last item's end stands for the whole group's. An empty
// list starts no fade and never calls `afterLast`, so a stage that must raise its event needs at
// least one item.
void FadeInTogether(const QList<QQuickItem*>& items, Action afterLast = {}) {
    for (QQuickItem* item : items) {
        Tween& fade = Tweens::FadeIn(item, StageDuration, StageEase);
        if (item == items.last() && afterLast) fade.OnComplete(afterLast);
    }
}

void FadeOutTogether(const QList<QQuickItem*>& items, Action afterLast = {}) {
    for (QQuickItem* item : items)
        Tweens::FadeOut(item, StageDuration, StageEase, item == items.last() ? afterLast : Action{});
}

} // namespace

void TutorialNumbersSumPageManager::SetBottomTextLocalizations(const QStringList& lines) {
    bottomTextLocalizations = lines;
    // The lines can be set before `bottomText` is. They are then only stored, and `OnActivated`
    // shows the first.
    if (bottomText) ShowText();
}

void TutorialNumbersSumPageManager::OnActivated() {
    mainColor = ThemeColor::MainColor();
    ShowText();
    for (QQuickItem* image : mainColorImages) Graphic::SetColor(image, mainColor);
}

void TutorialNumbersSumPageManager::ShowText() {
    if (eventIndex < bottomTextLocalizations.size())
        Graphic::SetText(bottomText, bottomTextLocalizations[eventIndex]);
}

void TutorialNumbersSumPageManager::OnTutorialPartCompleted() {
    // Counted up first, because index 0 belongs to the text shown on activation: the first call
    // shows the second line and plays stage 1.
    ++eventIndex;
    ShowText();
    PlayStage(eventIndex);
}

void TutorialNumbersSumPageManager::PlayStage(int stage) {
    const auto raiseEnd = [this, stage] { RaiseStageEnd(stage); };
    switch (stage) {
        case 1:
            if (tutorialOneCanvasGroup) FadeInTogether({tutorialOneCanvasGroup}, raiseEnd);
            break;
        case 2:
            GrowBoard(TwoRowsBoard, TwoRowsDigits, tutorialTwoCanvasElements, tutorialTwoCanvasGridHelper,
                      tutorialOneCanvasGroup, stage);
            break;
        case 3:
            GrowBoard(ThreeRowsBoard, ThreeRowsDigits, tutorialThreeCanvasElements,
                      tutorialThreeCanvasGridHelper, tutorialTwoCanvasGridHelper, stage);
            break;
        case 4:
            // The square has no overlay of its own, so the stage ends with the fade of its digits.
            GrowBoard(SquareBoard, SquareDigits, tutorialFourCanvasElements, nullptr,
                      tutorialThreeCanvasGridHelper, stage);
            break;
        case 5: FadeInTogether(tutorialFiveCanvasElements, raiseEnd); break;
        case 6: FadeOutTogether(tutorialFiveCanvasElements, raiseEnd); break;
        case 7: FadeInTogether(tutorialSevenCanvasElements, raiseEnd); break;
        case 8: FadeOutTogether(tutorialSevenCanvasElements, raiseEnd); break;
        default: break;
    }
}

void TutorialNumbersSumPageManager::GrowBoard(QSizeF board, QSizeF digits, const QList<QQuickItem*>& elements,
                                              QQuickItem* gridHelper, QQuickItem* previousGridHelper,
                                              int stage) {
    if (previousGridHelper) Tweens::FadeOut(previousGridHelper, StageDuration, StageEase);
    Tweens::Resize(boardRect, board, StageDuration, StageEase);
    // Both resizes take the same time, so one callback serves for the two. The capture copies the
    // list behind the `elements` reference, and the callback keeps its own.
    Tweens::Resize(activeNumbersRect, digits, StageDuration, StageEase).OnComplete([=, this] {
        const auto raiseEnd = [this, stage] { RaiseStageEnd(stage); };
        if (!gridHelper) return FadeInTogether(elements, raiseEnd);

        // The new line comes first, and the overlay that points it out follows.
        FadeInTogether(elements);
        // The delay is as long as the digits' fade. The whole stage thus takes 0.3 s to grow, 0.3
        // s for the digits and 0.3 s for the overlay, and only then raises its event.
        Tweens::FadeIn(gridHelper, StageDuration, StageEase).SetDelay(StageDuration).OnComplete(raiseEnd);
    });
}

void TutorialNumbersSumPageManager::RaiseStageEnd(int stage) const {
    // Stage 1 raises entry 0 and stage 8 entry 7. Past the end of the list `value` gives null, and
    // the stage ends without an event.
    if (const NumbersSumTutorialEvent* event = events.value(stage - 1)) event->Raise();
}
