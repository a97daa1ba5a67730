#include "platform/desktop/DesktopWindow.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QTimer>
#include <csignal>

#include "gameplay/crossmath/CrossMathPuzzleSo.h"
#include "support/GameTest.h"

namespace {

/// Hands the application what the X11 plug-in hands it once a window of it has been destroyed.
void ReportDestroyed(WId window) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = event.window = static_cast<xcb_window_t>(window);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

/// A game shown as on the desktop, whose run ends as the real one's does: when the event loop returns.
class DesktopWindow : public Journey {
protected:
    void TearDown() override {
        // The window took over these signals, and the test program must still end at them.
        for (int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);
        Journey::TearDown();
    }

    /// Runs the event loop until the game quits, and says how it ended: 0 once it has quit, 1 if it runs on.
    static int RunUntilQuit() {
        QTimer runsOn;
        runsOn.setSingleShot(true);
        QObject::connect(&runsOn, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        runsOn.start(10'000);
        return QGuiApplication::exec();
    }
};

TEST_F(DesktopWindow, AWindowDestroyedFromOutsideQuitsTheGameAndKeepsWhatWasPlayed) {
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    game.Wait(20);
    QQuickWindow& window = game.Running().stage.Window();
    ShowOnDesktop(game.Running().stage);

    bool isOwnWindowDestroyed = false;
    const QObject steps;
    QTimer::singleShot(0, &steps, [&window] { ReportDestroyed(window.winId() + 1); });
    QTimer::singleShot(100, &steps, [&] {
        isOwnWindowDestroyed = true;
        ReportDestroyed(window.winId());
    });
    EXPECT_EQ(RunUntilQuit(), 0);
    EXPECT_TRUE(isOwnWindowDestroyed) << "another window's end is none of the game's business";

    game.Kill();
    game.Launch();
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Easy);
    game.Tap("resumeButton");
    EXPECT_GE(game.Puzzle<CrossMathPuzzleSo>().CurrentTime(), 20);
}

} // namespace
