/*
 * Tests the screenshot tool's file names and captures, and the text of the frame time display. The
 * name and frame time tests call static functions with fixed input. The capture tests attach a
 * `Screenshot` to the running game's stage, drive it by key or by call, and read the files it
 * leaves in a temporary folder.
 */
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/tools/LiveFps.h"
#include "app/tools/Screenshot.h"
#include "support/GameTest.h"

namespace {

using testing::StartsWith;

class DeveloperTools : public Journey {
protected:
    // Sorted by name; a folder that does not exist reads as an empty list.
    QStringList FilesIn(const QString& folder) const {
        return QDir(shots.filePath(folder)).entryList(QDir::Files, QDir::Name);
    }

    // `sendEvent` delivers at once, so the window has handled the key when this returns.
    void PressSpace() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::sendEvent(&game.Running().stage.Window(), &press);
    }

    QTemporaryDir shots;
};

TEST(ScreenshotNames, FollowTheShopsScreenSizesAndTheLocaleAndPage) {
    // Orientation counts: 1440 x 3040 is Android, while the same numbers turned round are Other.
    const std::pair<QSize, ScreenShotDevice> devices[]{
        {{1440, 3040}, ScreenShotDevice::Android}, {{1490, 3202}, ScreenShotDevice::Ios},
        {{1678, 2238}, ScreenShotDevice::Tablet},  {{3040, 1440}, ScreenShotDevice::Other},
        {{1080, 1920}, ScreenShotDevice::Other},
    };
    for (const auto& [size, device] : devices)
        EXPECT_EQ(ScreenShotUtility::DetermineDevice(size.width(), size.height()), device) << size.width();

    const QTemporaryDir base;
    const QDateTime now(QDate(2026, 12, 29), QTime(18, 0), Qt::UTC);
    const QString path =
        ScreenShotUtility::FilePath(base.path(), ScreenShotDevice::Tablet, "de", true, "Stats", now);
    // The name ends in the time in milliseconds times 10000 plus a fixed offset, less its first
    // seven digits: 639341640000000000 here leaves 40000000000.
    EXPECT_EQ(path, base.path() + "/Tablet/DE/Tablet_Pello_Stats_" +
                        QString::number(now.toMSecsSinceEpoch() * 10000 + 621355968000000000).mid(7) +
                        ".png");
    // Asking for the path also creates its folders.
    EXPECT_TRUE(QDir(base.filePath("Tablet/DE")).exists());
    // Without a locale there is no folder for it, and a blank page name is dropped, so the digits,
    // which begin with 4, follow directly.
    EXPECT_TRUE(ScreenShotUtility::FilePath(base.path(), ScreenShotDevice::Ios, {}, true, " ", now)
                    .startsWith(base.path() + "/Ios/Ios_Pello_4"));
}

TEST_F(DeveloperTools, SpaceCapturesTheCurrentPageUnderTheDeviceFolder) {
    Screenshot tool(game.Running().stage, shots.path(), {.includeLocaleName = false});
    PressSpace();
    // Read without a wait: the capture must be on disk by the time the key press returns.
    const QStringList files = FilesIn("Android");
    ASSERT_EQ(files.size(), 1);
    EXPECT_THAT(files[0].toStdString(), StartsWith("Android_Pello_Home_"));
    EXPECT_EQ(QImage(shots.filePath("Android/" + files[0])).size(), game.Screenshot().size());
}

TEST_F(DeveloperTools, EachLanguageIsCapturedInTurnOnceItsTextsHaveSettled) {
    Screenshot tool(game.Running().stage, shots.path(), {.customLocales{"de", "fr", "ru"}});
    tool.ScreenShot();
    game.Wait(0.9);
    EXPECT_THAT(FilesIn("DE"), IsEmpty()) << "the texts are given a second";
    // A press during a run must not start another, as the count of one file for each language
    // shows below.
    PressSpace();

    const Seconds start = game.clock.Elapsed();
    game.WaitUntil([&] { return !tool.InProgress(); });
    // Three languages at a second each make three seconds, of which 0.9 have passed, so at least
    // two must remain.
    EXPECT_GE(game.clock.Elapsed() - start, 2);
    for (const char* locale : {"DE", "FR", "RU"})
        EXPECT_EQ(FilesIn(QString("Android/") + locale).size(), 1) << locale;
    EXPECT_EQ(QDir(shots.filePath("Android")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
    EXPECT_EQ(game.TextOf("playButton"), "Играть");
}

TEST(FrameTimes, ASteadySixtyFramesASecondReadsAsSixteenPointSevenMilliseconds) {
    Seconds deltaTime = 0;
    // Starting from 0, 120 frames are enough for the smoothed value to settle at 1/60 s to the
    // shown digit.
    for (int frame = 0; frame < 120; ++frame) deltaTime = LiveFps::Smoothed(deltaTime, 1.0 / 60);
    EXPECT_EQ(LiveFps::TextFor(deltaTime), "16.7 ms (60 fps)");
    // A single step from 0 towards 20 ms moves a tenth of the way, to 2 ms, and 1 / 0.002 s reads
    // as 500 fps.
    EXPECT_EQ(LiveFps::TextFor(LiveFps::Smoothed(0, 0.02)), "2.0 ms (500 fps)");
}

} // namespace
