#include "platform/desktop/DesktopWindow.h"

#include <sys/eventfd.h>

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
}
