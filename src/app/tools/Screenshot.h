#pragma once

#include <QDateTime>
#include <QObject>

#include "engine/Basics.h"
#include "engine/SceneEnum.h"

class Stage;

SCENE_ENUM(ScreenShotDevice, Other, Android, Ios, Tablet);

/// Where store screenshots go and what they are called.
namespace ScreenShotUtility {

/// The shop's screen sizes, in pixels.
ScreenShotDevice DetermineDevice(int screenWidth, int screenHeight);

/// base / device / LOCALE / device_Pello_page_unique.png, making the folder. An empty locale or page is left
/// out; the unique part comes from the time.
QString FilePath(const QString& baseFolder, ScreenShotDevice device, const QString& locale,
                 bool includePageName, const QString& pageName, const QDateTime& now);

} // namespace ScreenShotUtility

/// What the screenshot tool captures and how it names its files.
struct ScreenshotSettings {
    bool includePageName = true;
    /// Blank: the current page.
    QString customPageName;
    bool adjustSafeArea = true;
    /// The top inset given to the safe areas, in interface units; negative moves their top edge down.
    double phoneTopSafeArea = -150;
    double tabletTopSafeArea = 0;
    /// Only with no locales to go through.
    bool includeLocaleName = true;
    bool includeAllLocales = false;
    QStringList customLocales;
};

/// Takes store screenshots of the running game when Space is pressed: once, or once in each language.
///
/// It writes image files only, and stays across scenes.
class Screenshot : public QObject {
    Q_OBJECT

public:
    Screenshot(Stage& stage, QString baseFolder, ScreenshotSettings settings = {});

    /// Starts a run of captures, unless one is going on.
    void ScreenShot();
    bool InProgress() const { return inProgress; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList Locales() const;
    void AdjustSafeArea(ScreenShotDevice device);
    void CaptureInEach(ScreenShotDevice device, QStringList locales);
    void Capture(ScreenShotDevice device, const QString& locale);
    QString PageName() const;

    Stage& stage;
    const QString baseFolder;
    const ScreenshotSettings settings;
    bool inProgress = false;
};
