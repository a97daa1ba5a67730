#include "platform/desktop/DesktopWindow.h"

#include <sys/eventfd.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <csignal>

namespace {

/// The share of the desktop that the window may take, leaving room for its frame.
constexpr double DesktopShare = 0.92;

void QuitOnTerminationSignals(QObject* owner) {
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    for (int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] { QCoreApplication::exit(); });
}

/// Quits when the window is destroyed from outside, as some tools do, as though it had been closed. Qt's X11
/// plug-in lets that pass without a word, and the game would run on unseen, keeping every later launch out of
/// its data folder.
class QuitWhenDestroyed : public QObject, public QAbstractNativeEventFilter {
public:
    QuitWhenDestroyed(const QWindow& window, QObject* owner) : QObject(owner), window(window.winId()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit only tells that another client sent the event.
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == window)
            QCoreApplication::exit();
        return false;
    }

private:
    WId window;
};

void UpdatePause(Stage& stage) {
    stage.SetPaused(stage.Window().windowState() == Qt::WindowMinimized ||
                    QGuiApplication::applicationState() == Qt::ApplicationSuspended);
}

} // namespace

void ShowOnDesktop(Stage& stage) {
    QQuickWindow& window = stage.Window();
    const QSize room = (window.screen()->availableSize() * DesktopShare).boundedTo(stage.ScreenSize());
    window.resize(stage.ScreenSize().scaled(room, Qt::KeepAspectRatio));

    QObject::connect(&window, &QWindow::windowStateChanged, &stage, [&stage] { UpdatePause(stage); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &stage,
                     [&stage] { UpdatePause(stage); });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &stage, &Stage::NotifyQuit);
    QuitOnTerminationSignals(&stage);

    window.show();
    new QuitWhenDestroyed(window, &stage);
}
