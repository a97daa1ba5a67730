/*
 * Takes the game time that passed between two ticks off `totalSeconds` and writes the rest to the
 * clock text. Once the rest falls to `secondsBeforeLastPage`, the first page fades out under the
 * second, and at zero the schedule ends itself.
 */
#include "gameplay/recording/RecordingSceneTimer.h"

#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace {

constexpr Seconds PlayViewFade = 0.5;
constexpr Seconds EndCardFade = 0.75;

} // namespace

void RecordingSceneTimer::Setup() {
    // Taken before the first tick, which would otherwise subtract all the game time that ran
    // before this timer started.
    lastFrameTime = FrameLoop::Current().GameTime();
    countDown = Scheduler::Current().Every(Timebase::Game, 0, this, [this] { Tick(); });
}

void RecordingSceneTimer::Tick() {
    const Seconds now = FrameLoop::Current().GameTime();
    // A clip shows no time below zero, however long the last frame took.
    totalSeconds = std::max(0.0, totalSeconds - (now - std::exchange(lastFrameTime, now)));
    ShowTime();
    // With the defaults of 31 and 4.3 the end card comes after about 26.7 seconds.
    if (totalSeconds > 0 && totalSeconds <= secondsBeforeLastPage && allowMoveToWin && !changedToWin)
        ShowEndCard();
    // Nothing moves any more, so the frame loop may sleep.
    if (totalSeconds == 0) countDown.Kill();
}

void RecordingSceneTimer::ShowTime() const {
    // Fractions are cut off, so 30.9 shows as 30 and the last second reads 00.
    const int seconds = static_cast<int>(totalSeconds) % 60;
    currentTimeText->setProperty("text",
                                 QString("<mspace=70>00</mspace><mspace=52>:</mspace><mspace=70>%1</mspace>")
                                     .arg(seconds, 2, 10, QChar('0')));
}

void RecordingSceneTimer::ShowEndCard() {
    // Set ahead of the page check, so a clip with fewer than two pages does not try again on later
    // ticks.
    changedToWin = true;
    QQuickItem* playView = pages.value(0);
    QQuickItem* endCard = pages.value(1);
    if (!playView || !endCard) return;
    endCard->setOpacity(0);
    Scene::SetActive(endCard, true);
    Tweens::Fade(playView, 0, PlayViewFade, Ease::Linear);
    Tweens::Fade(endCard, 1, EndCardFade, Ease::Linear);
}
