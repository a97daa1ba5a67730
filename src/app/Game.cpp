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

namespace {

QQuickItem* Create(QQmlEngine& engine, const QUrl& address) {
    QQmlComponent component(&engine, address);
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) throw std::runtime_error(component.errorString().toStdString());
    return root;
}

} // namespace

void Game::Launch(const QUrl& scene) { stage.ShowScene(Create(stage.Engine(), scene)); }

void Game::ShowFrameTimes() {
    QQuickItem* readOut = Create(stage.Engine(), SceneAddress("LiveFpsView"));
    stage.KeepAcrossScenes(readOut);
    Lifecycle::Current().Settle(readOut);
}
