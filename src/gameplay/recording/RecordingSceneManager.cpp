/*
 * Prepares the scene when it is created and then turns results into effects. It picks one canvas
 * by the shape of the screen, switches the others off and puts a drawn cursor in place of the
 * system's. From then on it listens to the window's mouse events through an event filter, until it
 * is deactivated. Wins and losses go on to the page's singleton as score changes, and a win also
 * moves the page to its next puzzle.
 */
#include "gameplay/recording/RecordingSceneManager.h"

#include <QMouseEvent>

#include "engine/FrameLoop.h"
#include "gameplay/recording/RecordingPlayPage.h"

namespace {

constexpr Seconds ScoreCount = 0.5;

} // namespace

RecordingType RecordingSceneManager::TypeFor(QSize screenSize) {
    // 1080 by 1080 is square, 1920 by 1080 landscape and 1080 by 1920 portrait.
    if (screenSize.width() == screenSize.height()) return RecordingType::Square;
    return screenSize.width() > screenSize.height() ? RecordingType::Landscape : RecordingType::Portrait;
}

void RecordingSceneManager::GameWon() {
    --maxEvents;
    AudioManager::Instance().PlaySound(SoundName::WinPage);
    RecordingPlayPage::Instance().UpdateBrainPoints(true, ScoreCount, RecordingPlayPage::ScoreStep);
    RecordingPlayPage::Instance().PuzzleCompleted();
}

void RecordingSceneManager::GameLost() {
    --maxEvents;
    AudioManager::Instance().PlaySound(failSound);
    RecordingPlayPage::Instance().UpdateBrainPoints(false, ScoreCount, RecordingPlayPage::ScoreStep);
}

// Takes back the score alone; the board is laid out again by the mode that calls this.
void RecordingSceneManager::ResetGame() { RecordingPlayPage::Instance().ResetBrainPoints(); }

void RecordingSceneManager::OnCreated() {
    Singleton::OnCreated();
    if (!IsInstance()) return;
    FrameLoop::Current().SetTargetFrameRate(fps);
    // Must be known before the canvas is looked up, since its number is the index into
    // `playCanvases`.
    recordingType = TypeFor(Stage::Current().ScreenSize());
    // The chosen canvas first, so that its page is the one that the others find when they are created.
    QQuickItem* canvas = playCanvases.value(qToUnderlying(recordingType));
    if (canvas) Scene::SetActive(canvas, true);
    for (QQuickItem* other : playCanvases) {
        if (other != canvas) Scene::SetActive(other, false);
    }
    ShowCursor();
}

// Gives the window back as it was: without this it would keep a blank cursor.
void RecordingSceneManager::OnDeactivated() {
    Stage::Current().Window().removeEventFilter(this);
    Stage::Current().Window().unsetCursor();
}

/// The cursor is drawn in the window's own pixels, above the screen and whatever scales it.
void RecordingSceneManager::ShowCursor() {
    QQuickWindow& window = Stage::Current().Window();
    cursorTexture->setParentItem(window.contentItem());
    cursorTexture->setZ(std::numeric_limits<float>::max());
    // Hidden until a first mouse event tells where the pointer is.
    cursorTexture->setVisible(false);
    window.setCursor(Qt::BlankCursor);
    window.installEventFilter(this);
}

// Watches without consuming: the event goes on to the base class, whose answer is returned, so
// presses still reach the puzzle.
bool RecordingSceneManager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: MoveCursor(static_cast<QMouseEvent*>(event)->scenePosition()); break;
        case QEvent::Enter: MoveCursor(static_cast<QEnterEvent*>(event)->scenePosition()); break;
        case QEvent::Leave: cursorTexture->setVisible(false); break;
        default: break;
    }
    return Singleton::eventFilter(watched, event);
}

void RecordingSceneManager::MoveCursor(QPointF windowPosition) {
    // Puts the hot spot under the mouse: at (100, 50) with a hot spot of (4, 2), the picture's
    // corner goes to (96, 48).
    cursorTexture->setPosition(windowPosition - hotSpot);
    cursorTexture->setVisible(true);
}
