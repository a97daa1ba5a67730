#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/Game.h"
#include "app/LaunchOptions.h"
#include "app/tools/Screenshot.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // The software renderer takes blocks of a little over 64 KB for each frame and gives them back after it.
    // Mapped apart, each returns to the system once it is freed, rather than the heap growing to the most
    // that any frame ever held.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    QCoreApplication::setApplicationName("pelloquin");
    QCoreApplication::setApplicationVersion(PELLOQUIN_VERSION);
    const LaunchOptions options = LaunchOptions::Parse(argc, argv);
    Log::WriteToStandardError();

    // Only another game on the same folder is a reason to stop: a read-only folder can still be played on.
    const QDir dataFolder(options.dataFolder);
    dataFolder.mkpath(".");
    QLockFile lock(dataFolder.filePath("pelloquin.lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
        Log::Error("Pelloquin is already running on " + dataFolder.absolutePath() +
                   ". Close it, or choose another folder with --data-dir.");
        return EXIT_FAILURE;
    }

    Stage::ConfigureQt();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/art/icon.svg"));

    PlatformServices services;
    ProvideDesktopServices(services, dataFolder, options.backend);
    services.versionUrl = options.versionUrl;
    services.connectivityUrl = options.connectivityUrl.value_or(services.connectivityUrl);
    SystemClock clock;
    Game game(clock, options.screenSize);
    if (!Guard::Run([&] {
            game.Launch(Game::SceneAddress(options.scene));
            if (options.showFps) game.ShowFrameTimes();
        }))
        return EXIT_FAILURE;
    std::optional<Screenshot> screenshots;
    if (!options.screenshotsFolder.isEmpty()) screenshots.emplace(game.stage, options.screenshotsFolder);

    for (const QUrl& link : options.deepLinks) services.deepLinks.Open(link);
    ShowOnDesktop(game.stage);
    return QGuiApplication::exec();
}
