/*
 * Sets up one run of the game on a stage and fills it with scenes built from QML. The constructor
 * prepares what outlasts a scene: the fonts, the save services and the window's title. Launch and
 * ShowFrameTimes then create a root item from an address and hand it to the stage. Both throw when
 * the QML cannot be created, so a caller has to expect an exception.
 */
#include "app/Game.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QResource>
#include <mutex>

#include "engine/Log.h"

namespace {

void LoadFonts() {
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList()) Game::LoadFont(font.filePath());
}

} // namespace

// The fonts are embedded uncompressed, so that the font database reads them where they lie rather than
// holding a copy of each.
void Game::LoadFont(const QString& resource) {
    const QResource file(resource);
    // The resource hands out its bytes as they are stored, so a compressed font would reach the
    // font database in a form that it cannot read.
    if (file.compressionAlgorithm() != QResource::NoCompression)
        return Log::Error("The font " + resource + " is embedded compressed, and is left out.");
    const auto data = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
    if (QFontDatabase::addApplicationFontFromData(data) < 0)
        Log::Error("The font " + resource + " could not be added.");
}

Game::Game(Clock& clock, QSize screenSize) : stage(clock, screenSize) {
    // Application fonts belong to the whole process, so a second Game in it must not add them
    // again.
    static std::once_flag fontsLoaded;
    std::call_once(fontsLoaded, LoadFonts);
    PlatformServices& services = PlatformServices::Current();
    services.saves->BeginRun();
    // What could not be saved yet gets another chance whenever the game might end.
    const auto flush = [&services] {
        services.saves->Flush();
        services.preferences->Flush();
    };
    Stage::OnApplicationPause.Subscribe(&stage.Engine(), [flush](bool isPaused) {
        if (isPaused) flush();
    });
    Stage::OnApplicationQuit.Subscribe(&stage.Engine(), flush);
    stage.Window().setTitle(qtTrId("game.name"));
}

QUrl Game::SceneAddress(const QString& name) { return "qrc:/qml/Pelloquin/App/" + name + ".qml"; }

namespace {

QQuickItem* Create(QQmlEngine& engine, const QUrl& address) {
    QQmlComponent component(&engine, address);
    auto* root = qobject_cast<QQuickItem*>(component.create());
    // Covers both a component that fails to load and a root object that is not a QQuickItem.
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
