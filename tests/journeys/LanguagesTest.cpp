/*
 * Launches the game once in each available language and looks for texts that do not fit in the
 * side menu, the settings and the tab bars. SqueezedTexts names the offenders with their sizes, so
 * a failure tells which text to shorten in which locale.
 */
#include <QJSValue>

#include "framework/services/Localization.h"
#include "pages/settings/SettingsPage.h"
#include "shell/widgets/TopSwitchButtons.h"
#include "support/GameTest.h"

namespace {

/// The texts on screen under the item that are drawn smaller than they are set, or cut short.
QStringList SqueezedTexts(QQuickItem* root) {
    QStringList squeezed;
    int shown = 0;
    Scene::Walk(root, [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") || !TestGame::IsOnScreen(item)) return;
        ++shown;
        // Compares the size in use with the size that was set. A text set at 40 but drawn at 32 is
        // listed with "(32 of 40)".
        const int drawn = item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        const int set = item->property("font").value<QFont>().pixelSize();
        if (drawn < set || item->property("truncated").toBool())
            squeezed << QString("%1 (%2 of %3)").arg(item->property("text").toString()).arg(drawn).arg(set);
    });
    // Without a text there would be nothing to list, and the check would pass on an empty screen.
    if (shown == 0) throw std::runtime_error("No text on screen there");
    return squeezed;
}

QQuickItem* ShownTabBar() {
    // Several bars can exist in the scene at once, so the one on screen is picked.
    for (TopSwitchButtons* bar : Scene::FindAll<TopSwitchButtons>(Scene::Root())) {
        if (TestGame::IsOnScreen(bar)) return bar;
    }
    throw std::runtime_error("No tab bar on screen");
}

using Languages = GameTest;

TEST_F(Languages, EveryLanguageKeepsTheSideMenuTheSettingsAndTheTabsAtFullSize) {
    for (const QString& locale : Localization::AvailableLocales()) {
        SCOPED_TRACE(locale.toStdString());
        // The locale is stored before the launch, so that the game starts in it.
        game.services.preferences->SetString(Localization::SelectedLocaleKey, locale);
        game.Launch();
        game.Tap("menuButton");
        EXPECT_THAT(SqueezedTexts(game.Find("sideMenu")), IsEmpty());
        game.Tap("menuSettings");
        EXPECT_THAT(SqueezedTexts(Scene::FindFirst<SettingsPage>(Scene::Root())), IsEmpty());
        game.Tap("backArrow");

        for (const char* entry : {"menuStats", "menuInstructions", "menuSubmission"}) {
            game.OpenFromMenu(entry);
            EXPECT_THAT(SqueezedTexts(ShownTabBar()), IsEmpty()) << entry;
            game.Tap("backArrow");
        }
        game.Tap("rankingsTile");
        EXPECT_THAT(SqueezedTexts(ShownTabBar()), IsEmpty()) << "rankings";
        game.Quit();
    }
}

} // namespace
