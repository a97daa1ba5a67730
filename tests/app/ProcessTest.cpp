/*
 * Runs the real binary as a child process and judges it by its output, its exit code and the files
 * in its data folder. `Says` collects output until a text turns up, and `Finish` waits for the end
 * and gives the exit code. Each test declares its temporary folder before the processes that use
 * it, so the folder outlives them.
 */
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

#include "framework/save/SavingData.h"
#include "support/GameTest.h"

namespace {

/// The real binary, off screen.
class GameProcess : public QProcess {
public:
    explicit GameProcess(const QStringList& arguments) {
        // The child inherits this environment, so the variable must go before `start`; one case
        // below expects the complaint that names it.
        qunsetenv("PELLOQUIN_BACKEND_KEY");
        setProcessChannelMode(MergedChannels);
        start(GAME_BINARY, QStringList{"--version-url", "http://127.0.0.1:9/"} + arguments);
    }

    bool Says(const QByteArray& text) {
        // Output is kept from call to call, so a text split over two reads, or one that came in
        // during an earlier call, is still found.
        while (!(output += readAll()).contains(text)) {
            // The wait also fails when the process ends, so what it wrote last is read once more
            // before giving up.
            if (!waitForReadyRead(60'000)) return (output += readAll()).contains(text);
        }
        return true;
    }

    int Finish() {
        // The result is ignored because it is also false for a process that has already ended. The
        // state tells the cases apart: -1 stands for a crash or for one still running after a
        // minute.
        waitForFinished(60'000);
        return exitStatus() == NormalExit && state() == NotRunning ? exitCode() : -1;
    }

private:
    QByteArray output;
};

// A file cut short does not parse and an empty one holds no object, so both fail, as does a file
// that cannot be opened.
bool IsWholeJson(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(file.readAll()).isObject();
}

TEST(Process, ExplainsItselfAndRejectsBadOptions) {
    const QTemporaryDir folder;
    const struct {
        QStringList arguments;
        const char* says;
        int exitCode;
    } cases[] = {
        {{"--help"}, "--data-dir <DIR>", 0},
        {{"--version"}, "pelloquin 1.", 0},
        {{"--colour"}, "Unknown option 'colour'", 1},
        {{"--screen", "wide"}, "--screen needs a size", 1},
        {{"--screen", "0x3040"}, "--screen needs a size", 1},
        {{"--backend", "ftp://127.0.0.1"}, "--backend needs an http or https address", 1},
        {{"--backend", "http://127.0.0.1:9"}, "PELLOQUIN_BACKEND_KEY", 1},
        {{"stray"}, "neither an option nor a link", 1},
    };
    for (const auto& each : cases) {
        GameProcess game(QStringList{"--data-dir", folder.path()} + each.arguments);
        EXPECT_TRUE(game.Says(each.says)) << each.says;
        EXPECT_EQ(game.Finish(), each.exitCode) << each.says;
    }
}

TEST(Process, KeepsASecondInstanceOutAndSavesOnSigterm) {
    const QTemporaryDir folder;
    GameProcess first({"--data-dir", folder.path(), "--screen", "360x760"});
    // The first must be up before the second starts, or it would be open which of the two is
    // turned away.
    ASSERT_TRUE(first.Says("[info] Play scene loaded!"));

    GameProcess second({"--data-dir", folder.path()});
    EXPECT_TRUE(second.Says("already running"));
    EXPECT_EQ(second.Finish(), 1);

    first.terminate();
    // Exit code 0 shows that the signal was handled: a process that dies of it counts as crashed
    // and gives -1.
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_TRUE(QFile::exists(folder.filePath(SavingData::Puzzles::EndlessPuzzlesFilename)));
}

TEST(Process, AKillAtAnyMomentOfTheLaunchLeavesEverySaveWhole) {
    const QTemporaryDir folder;
    // From before the window shows to a settled Home, where the launch's writes lie.
    for (int killAfter : {40, 300, 700, 150, 1100, 520, 1500, 90, 900, 2000}) {
        GameProcess game({"--data-dir", folder.path(), "--screen", "360x760"});
        ASSERT_TRUE(game.waitForStarted());
        QThread::msleep(killAfter);
        // Unlike `terminate`, this gives the process no chance to save or tidy up.
        game.kill();
        game.waitForFinished();
    }
    GameProcess game({"--data-dir", folder.path(), "--screen", "360x760"});
    EXPECT_TRUE(game.Says("[info] Play scene loaded!"));
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);

    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    int saves = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(file.endsWith(".damaged")) << file.toStdString();
        // Files with no suffix count as saves along with the .json ones; those with another suffix
        // are passed over.
        if (!QFileInfo(file).suffix().isEmpty() && !file.endsWith(".json")) continue;
        ++saves;
        EXPECT_TRUE(IsWholeJson(file)) << file.toStdString();
    }
    // Keeps the test from passing because the loop found next to nothing to check.
    EXPECT_GT(saves, 2);
}

} // namespace
