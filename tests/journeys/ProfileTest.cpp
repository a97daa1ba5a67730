#include <QRegularExpression>

#include "framework/player/PlayerProfile.h"
#include "support/GameTest.h"

namespace {

using Profile = Journey;

TEST_F(Profile, ANewPlayerIsAGuestWithTheFirstAvatarAlreadySaved) {
    const QString name = PlayerProfile::Current().Username();
    EXPECT_TRUE(QRegularExpression("\\AGuest[1-9]\\d{5}\\z").match(name).hasMatch()) << name.toStdString();
    game.Kill();
    game.Launch();
    EXPECT_EQ(PlayerProfile::Current().Username(), name);
    EXPECT_EQ(PlayerProfile::Current().AvatarIndex(), 0);
}

TEST_F(Profile, ANameIsCheckedBeforeItIsSavedAndTheAvatarIsKeptAtOnce) {
    const QString guest = PlayerProfile::Current().Username();
    game.OpenFromMenu("menuProfile");
    game.Tap("avatars/rocket");

    const struct {
        const char* typed;
        const char* warning;
    } refused[] = {{"   ", "Please enter a name"}, {"Al", "That name is too short"}};
    for (const auto& [typed, warning] : refused) {
        game.Type("nameField", typed);
        game.Tap("saveProfile");
        EXPECT_EQ(game.TextOf("toastTitle"), warning);
        EXPECT_EQ(game.CurrentPage(), PageName::Profile);
        EXPECT_EQ(PlayerProfile::Current().Username(), guest);
        game.Wait(5);
    }
    game.Tap("backArrow");
    game.Restart();

    game.OpenFromMenu("menuProfile");
    const QList<QQuickItem*> frames = game.FindAll("chosenAvatar");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0]->parentItem()->objectName(), "avatars/rocket");
    game.Type("nameField", "Ada");
    game.Tap("saveProfile");
    EXPECT_EQ(game.TextOf("toastTitle"), "Profile saved");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    game.Restart();
    game.Tap("menuButton");
    EXPECT_EQ(game.TextOf("playerName"), "Ada");
}

} // namespace
