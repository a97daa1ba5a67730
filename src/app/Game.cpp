#include "app/Game.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <mutex>

namespace {

void LoadFonts() {
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
}

} // namespace

Game::Game(Clock& clock, QSize screenSize) : stage(clock, screenSize) {
    static std::once_flag fontsLoaded;
    std::call_once(fontsLoaded, LoadFonts);
    stage.Window().setTitle(qtTrId("game.name"));
}

QUrl Game::SceneAddress(const QString& name) { return "qrc:/qml/Pelloquin/App/" + name + ".qml"; }

void Game::Launch(const QUrl& scene) {
    QQmlComponent component(&stage.Engine(), scene);
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    stage.ShowScene(root);
}
