#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <utility>

// The smallest Qt Quick program: a window with one line of text. The game's launch and memory are measured
// against it, on the same machine and in the same run, at the game's window size (`WIDTHxHEIGHT`, the only
// argument) because the window's buffers grow with it. It says when its first frame is on screen.
int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QStringList size = QGuiApplication::arguments().value(1, "540x960").split('x');
    const QSize windowSize(size.value(0).toInt(), size.value(1).toInt());
    if (windowSize.isEmpty()) {
        std::fprintf(stderr, "Usage: pelloquin_bare [WIDTHxHEIGHT]\n");
        return EXIT_FAILURE;
    }
    QQmlEngine engine;
    QQmlComponent text(&engine);
    text.setData(
        "import QtQuick\nText { anchors.centerIn: parent; text: 'A line of text'; font.pixelSize: 40 }",
        QUrl("qrc:/Bare.qml"));
    QQuickWindow window;
    auto* line = qobject_cast<QQuickItem*>(text.create());
    if (!line) return EXIT_FAILURE;
    line->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            static bool said = false;
            if (std::exchange(said, true)) return;
            std::printf("First frame\n");
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
    window.resize(windowSize);
    window.show();
    return QGuiApplication::exec();
}
