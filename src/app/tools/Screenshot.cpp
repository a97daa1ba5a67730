/*
 * Saves an image of the stage at each press of Space, in a folder for the device and, where one is
 * given, the locale. The event filter catches the key, ScreenShot chooses the device and locales,
 * and Capture builds the path and writes the file. For a list of locales, CaptureInEach works
 * through delayed callbacks. The flag inProgress stays set until that list is empty, and presses
 * in the meantime are ignored.
 */
#include "app/tools/Screenshot.h"

#include <QDir>
#include <QKeyEvent>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "framework/services/Localization.h"
#include "framework/utility/DelayedActions.h"
#include "shell/navigation/NavigationManager.h"

namespace {

constexpr char NamePart[] = "Pello";
constexpr char Extension[] = ".png";
constexpr Seconds TextsSettle = 1;

/// The time in ticks of a tenth of a microsecond since the start of year 1, as other tools count it.
qint64 Ticks(const QDateTime& time) {
    constexpr qint64 TicksAtUnixEpoch = 621355968000000000;
    // A millisecond is 10000 ticks, so two times within the same millisecond give the same number.
    return time.toMSecsSinceEpoch() * 10000 + TicksAtUnixEpoch;
}

} // namespace

// Only these exact sizes match; the same screen turned on its side counts as Other.
ScreenShotDevice ScreenShotUtility::DetermineDevice(int screenWidth, int screenHeight) {
    const QSize size(screenWidth, screenHeight);
    if (size == QSize(1440, 3040)) return ScreenShotDevice::Android;
    if (size == QSize(1490, 3202)) return ScreenShotDevice::Ios;
    if (size == QSize(1678, 2238)) return ScreenShotDevice::Tablet;
    return ScreenShotDevice::Other;
}

// Creates the folder as well as naming the file. With the base "out", a device named Android, the
// locale "en" and the page "Home", the path starts with "out/Android/EN/Android_Pello_Home_".
QString ScreenShotUtility::FilePath(const QString& baseFolder, ScreenShotDevice device, const QString& locale,
                                    bool includePageName, const QString& pageName, const QDateTime& now) {
    const QString deviceName = NameOf(device);
    QString folder = baseFolder + '/' + deviceName;
    if (!locale.isEmpty()) folder += '/' + locale.toUpper();
    QDir().mkpath(folder);

    QString name = deviceName + '_' + NamePart + '_';
    if (includePageName && !pageName.trimmed().isEmpty()) name += pageName + '_';
    // Cuts the first seven of the 18 digits that present-day times have and keeps the last 11.
    return folder + '/' + name + QString::number(Ticks(now)).mid(7) + Extension;
}

Screenshot::Screenshot(Stage& stage, QString baseFolder, ScreenshotSettings settings)
    : stage(stage), baseFolder(std::move(baseFolder)), settings(std::move(settings)) {
    stage.Window().installEventFilter(this);
}

bool Screenshot::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key held down sends repeated presses, and these must not start further screenshots.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) ScreenShot();
    }
    // The base class returns false, so the key press still reaches the window.
    return QObject::eventFilter(watched, event);
}

void Screenshot::ScreenShot() {
    if (inProgress) return;
    inProgress = true;
    const QSize screen = stage.ScreenSize();
    const ScreenShotDevice device = ScreenShotUtility::DetermineDevice(screen.width(), screen.height());
    if (settings.adjustSafeArea) AdjustSafeArea(device);

    const QStringList locales = Locales();
    // These captures finish after this method has returned, so the flag is left for CaptureInEach
    // to clear.
    if (!locales.isEmpty()) return CaptureInEach(device, locales);

    Capture(device, settings.includeLocaleName ? Localization::Current().SelectedLocale() : QString());
    inProgress = false;
}

// The setting for all locales wins over the custom list. An empty result means one capture in the
// locale that is selected now.
QStringList Screenshot::Locales() const {
    if (settings.includeAllLocales) return Localization::AvailableLocales();
    return settings.customLocales;
}

// The screenshots of a phone show the bar that its notch needs. It stays so afterwards.
void Screenshot::AdjustSafeArea(ScreenShotDevice device) {
    double top = 0;
    if (device == ScreenShotDevice::Tablet) top = settings.tabletTopSafeArea;
    if (device == ScreenShotDevice::Android || device == ScreenShotDevice::Ios)
        top = settings.phoneTopSafeArea;
    const double pixelsPerUnit = stage.ScreenSize().width() / stage.Canvas()->width();
    QMarginsF insets = stage.SafeAreaInsets();
    // The settings are in canvas units and have the opposite sign to insets. On a screen 1440
    // pixels wide with a canvas of 1080 units, a setting of -90 becomes an inset of 120 pixels.
    insets.setTop(-top * pixelsPerUnit);
    stage.SetSafeAreaInsets(insets);
}

// Takes one locale off its own copy of the list and calls itself with the rest only after the
// capture, so that the locales never overlap. The last one stays selected.
void Screenshot::CaptureInEach(ScreenShotDevice device, QStringList locales) {
    if (locales.isEmpty()) {
        inProgress = false;
        return;
    }
    const QString locale = locales.takeFirst();
    Localization::Current().SelectLocale(locale);
    // Waits first until the locale is reported as selected, then for TextsSettle in real time, so
    // that the image does not show texts of the locale before.
    DelayedActions::DelayUntilTrue(
        [this, device, locale, locales] {
            DelayedActions::DelayRealtimeAction(
                [this, device, locale, locales] {
                    Capture(device, locale);
                    CaptureInEach(device, locales);
                },
                TextsSettle);
        },
        [locale] { return Localization::Current().SelectedLocale() == locale; });
}

void Screenshot::Capture(ScreenShotDevice device, const QString& locale) {
    const QString path = ScreenShotUtility::FilePath(baseFolder, device, locale, settings.includePageName,
                                                     PageName(), QDateTime::currentDateTimeUtc());
    // A failed write is only logged, so the remaining locales still get their turn.
    if (!stage.CaptureScreen().save(path)) return Log::Error("Could not write the screenshot " + path);
    Log::Info("Screenshot: " + path);
}

QString Screenshot::PageName() const {
    // A custom name made of blanks counts as none.
    if (!settings.customPageName.trimmed().isEmpty()) return settings.customPageName;
    // Looked for, not asked for: a scene without navigation must not be given one.
    const auto* navigation = Scene::FindFirst<NavigationManager>(Scene::Root());
    return navigation ? NameOf(navigation->CurrentPageName()) : QString();
}
