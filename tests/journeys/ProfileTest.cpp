/*
 * Drives the profile page as a player would and compares what the page shows, what PlayerProfile
 * holds and what a restart brings back. Names and avatars take different paths: an avatar counts
 * from the tap, while a name has to pass the check behind the save button. The last test goes
 * round the page, writing names straight into the save to see how they are read.
 */
#include <QRegularExpression>

#include "framework/player/PlayerProfile.h"
#include "framework/save/Saves.h"
#include "support/GameTest.h"

namespace {

using Profile = Journey;

TEST_F(Profile, ANewPlayerIsAGuestWithTheFirstAvatarAlreadySaved) {
    const QString name = PlayerProfile::Current().Username();
    // The anchors hold the whole name to the pattern: Guest and six digits, from Guest100000 to
    // Guest999999.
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
        // Lets this toast go, so that the next round does not read its title.
        game.Wait(5);
    }
    // No name has been accepted so far, so the avatar found after the restart was kept by its tap
    // alone.
    game.Tap("backArrow");
    game.Restart();

    game.OpenFromMenu("menuProfile");
    const QList<QQuickItem*> frames = game.FindAll("chosenAvatar");
    ASSERT_EQ(frames.size(), 1);
    // The frame carries the same name on whichever avatar it marks, so its parent tells which one
    // was chosen.
    EXPECT_EQ(frames[0]->parentItem()->objectName(), "avatars/rocket");
    game.Type("nameField", "Ada");
    game.Tap("saveProfile");
    EXPECT_EQ(game.TextOf("toastTitle"), "Profile saved");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
    game.Restart();
    game.Tap("menuButton");
    EXPECT_EQ(game.TextOf("playerName"), "Ada");
}

TEST_F(Profile, ATypedNameWaitsInItsFieldUntilItIsSavedAndAnUnchangedOneIsStillConfirmed) {
    const QString guest = PlayerProfile::Current().Username();
    game.OpenFromMenu("menuProfile");
    game.Type("nameField", "Ada");
    game.Tap("backArrow");
    EXPECT_EQ(PlayerProfile::Current().Username(), guest);

    game.OpenFromMenu("menuProfile");
    EXPECT_EQ(game.TextOf("nameField"), "Ada");
    game.Tap("saveProfile");
    EXPECT_EQ(PlayerProfile::Current().Username(), "Ada");
    // Without this pause the toast of the first save could pass for that of the second.
    game.Wait(5);

    game.OpenFromMenu("menuProfile");
    game.Tap("saveProfile");
    EXPECT_EQ(game.TextOf("toastTitle"), "Profile saved");
    EXPECT_EQ(game.CurrentPage(), PageName::Home);
}

TEST_F(Profile, ANameEditedIntoTheSaveIsHeldToWhatTheFieldTakes) {
    using namespace SavingData::UserProfile;
    // The emoji takes two UTF-16 units, the 20th and 21st here. A plain cut at 20 would keep half
    // of it, so the name ends at 19.
    const QString nineteen(19, 'a');
    const struct {
        QString saved, shown;
    } cases[] = {
        {QString(30, 'x'), QString(20, 'x')},
        // Not half of a character.
        {nineteen + "\U0001F600b", nineteen},
        {"   ", {}},
    };
    for (const auto& [saved, shown] : cases) {
        // Written behind the running game's back, so only the restart makes the profile read it.
        Saves::Save(UserDataFilename, UsernameKey, saved);
        game.Restart();
        const QString name = PlayerProfile::Current().Username();
        if (shown.isEmpty()) {
            EXPECT_TRUE(name.startsWith("Guest")) << name.toStdString();
            continue;
        }
        EXPECT_EQ(name, shown);
        game.Tap("menuButton");
        EXPECT_EQ(game.TextOf("playerName"), shown);
        // The file keeps what it held until the player saves another name.
        EXPECT_EQ(Saves::Load<QString>(UserDataFilename, UsernameKey), saved);
    }
}

} // namespace
