/*
 * Checks the update offer by publishing a version file on the game's fake web and launching: a
 * newer version opens a popup once and then stays in the menu, and anything else shows neither.
 */
#include "framework/PlatformDataSo.h"
#include "support/GameTest.h"

namespace {

class Update : public GameTest {
protected:
    void LaunchWithPublished(const QByteArray& versionFile) {
        // The reply has to be in place before the launch, which is when the game asks for it.
        game.services.web.replies[PlatformDataSo::Release().updateWebsite] = {200, versionFile};
        game.Launch();
    }
};

TEST_F(Update, ANewerVersionIsOfferedOnceAndStaysInTheMenu) {
    LaunchWithPublished(R"({"GooglePlay":"1.10.0"})");
    ASSERT_TRUE(game.IsOpen(Popup::UpdateAvailable));
    game.Tap("popupAction");
    EXPECT_THAT(game.services.apps.opened, ElementsAre("market://details?id=example.quenmoor.pelloquin"));
    EXPECT_EQ(Reported("Update").size(), 1);
    game.Tap("closePopup");

    game.OpenFromMenu("menuStats");
    game.Tap("backArrow");
    EXPECT_FALSE(game.IsOpen(Popup::UpdateAvailable));
    game.Tap("menuButton");
    EXPECT_TRUE(game.IsShown("menuUpdate"));
}

TEST_F(Update, AnythingButANewerVersionFlagsNothing) {
    // Versions that are not newer, one with a letter in it, another store's key, a number instead
    // of text, and no JSON at all.
    for (const QByteArray versionFile :
         {R"({"GooglePlay":"1.0.0"})", R"({"GooglePlay":"0.99.99"})", R"({"GooglePlay":"1.4.2b"})",
          R"({"AppStore":"9.0"})", R"({"GooglePlay":2})", "<html>"}) {
        LaunchWithPublished(versionFile);
        EXPECT_FALSE(game.IsOpen(Popup::UpdateAvailable)) << versionFile.toStdString();
        game.Tap("menuButton");
        EXPECT_FALSE(game.IsShown("menuUpdate")) << versionFile.toStdString();
        // Each round launches anew, so the running game has to end first.
        game.Quit();
    }
}

} // namespace
