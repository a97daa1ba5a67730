/*
 * Taps through the running game by item name and checks what the player sees, what is saved and
 * what the speaker, phone, preferences and consent module have recorded. The Settings tests change
 * an option and then kill and launch, or restart, the game to see that the choice outlives it.
 * Saved files are also written by hand to feed in values that the pages would not produce. The
 * Privacy tests launch the game themselves, because the consent module must be set up before the
 * launch that reads it.
 */
#include "engine/Graphic.h"
#include "framework/player/GameOptions.h"
#include "framework/player/ThemeColor.h"
#include "framework/save/SavingData.h"
#include "framework/services/Localization.h"
#include "support/GameTest.h"

namespace {

using Settings = Journey;

// Keeps the order in which AllValuesOf lists the options, so callers can compare with ElementsAre,
// which checks order as well as content.
QList<Option> EnabledOptions() {
    QList<Option> options = AllValuesOf<Option>();
    options.removeIf(std::not_fn(GameOptions::IsOptionEnabled));
    return options;
}

TEST_F(Settings, ASwitchFlipsOncePerAnimationAndIsSavedAtOnce) {
    using enum Option;
    EXPECT_THAT(EnabledOptions(), ElementsAre(Timer, Difficulty, Sound, Haptics, SkipConfirmation));
    game.OpenFromMenu("menuSettings");
    game.QuickTap("timerSwitch");
    game.Wait(0.2);
    // This tap comes while the switch is still moving from the first one and is expected to do
    // nothing. Were both counted, Timer would be on again and the list below would still start
    // with it.
    game.Tap("timerSwitch");

    // The game is killed with the settings page still open, so saving cannot depend on leaving
    // that page.
    game.Kill();
    game.Launch();
    EXPECT_THAT(EnabledOptions(), ElementsAre(Difficulty, Sound, Haptics, SkipConfirmation));
}

TEST_F(Settings, SoundAndHapticsFallSilentWithTheirSwitches) {
    game.OpenFromMenu("menuSettings");
    game.services.speaker.played.clear();
    // Three taps may leave one sound and no vibration. The haptics switch is heard but its own tap
    // no longer vibrates, the sound switch already silences its own tap, and the timer tap comes
    // when both are off.
    game.Tap("hapticsSwitch");
    game.Tap("soundSwitch");
    game.Tap("timerSwitch");
    EXPECT_THAT(game.services.speaker.played, ElementsAre("switch"));
    EXPECT_EQ(game.services.speaker.mixerVolume, -80);
    EXPECT_EQ(game.services.phone.vibrations, 0);

    game.Tap("hapticsSwitch");
    EXPECT_EQ(game.services.phone.vibrations, 1);
}

TEST_F(Settings, TheDivisionSignAppliesAtTheTapAndSurvivesARestart) {
    game.OpenFromMenu("menuSettings");
    game.Tap("divisionSignButton");
    game.Tap("sign÷");
    // Checked before the save button is tapped: the sign is in force from the tap on it, and both
    // slashes are replaced.
    EXPECT_EQ(GameOptions::WithDivisionSign("8/2/2"), "8÷2÷2");
    for (const QString& sign : GameOptions::AvailableDivisionSigns) {
        const auto* frame = game.Find("sign" + sign)->property("mainImage").value<QQuickItem*>();
        EXPECT_EQ(Graphic::ColorOf(frame), sign == "÷" ? ThemeColor::MainColor() : QColor(89, 89, 91))
            << sign.toStdString();
    }
    game.Tap("saveDivisionSign");
    EXPECT_FALSE(game.IsOpen(Popup::DivisionSign));

    game.Restart();
    // The saved sign must also withstand this update, so the one check below covers the restart
    // and a sign that is not taken over.
    GameOptions::Current().UpdateDivisionSign("%");
    EXPECT_EQ(GameOptions::DivisionSign(), "÷");
}

TEST_F(Settings, TheHomeSampleOfCrossMathDividesWithTheChosenSign) {
    EXPECT_EQ(game.TextOf("sampleDivision"), "/");
    game.OpenFromMenu("menuSettings");
    game.Tap("divisionSignButton");
    game.Tap("sign:");
    game.Tap("saveDivisionSign");
    game.Tap("backArrow");
    EXPECT_EQ(game.TextOf("sampleDivision"), ":");
}

TEST_F(Settings, AChosenColourReachesEveryThemedElementAlsoAfterARestart) {
    const auto expectThemed = [](const QColor& theme) {
        Scene::Walk(Scene::Root(), [&](QQuickItem* item) {
            // Hidden items are skipped, so the pages and popups open at the time of the call
            // decide what is checked. The comparison by rgb() ignores alpha, so a faded element
            // still matches the theme.
            if (!item->isVisible() || !Graphic::HasTag(item, "MainColor")) return;
            EXPECT_EQ(Graphic::ColorOf(item).rgb(), theme.rgb()) << item->metaObject()->className();
        });
    };
    const QColor coral(255, 122, 102);

    game.OpenFromMenu("menuColors");
    game.Tap("swatchCoral");
    // The second tap picks the colour that is already chosen and must not be reported again.
    game.Tap("swatchCoral");
    EXPECT_THAT(
        Reported("ColorSelected"),
        ElementsAre(QVariantMap{
            {"ColorIndex", 6}, {"ColorType", "SystemColor"}, {"ColorHex", "RGBA(255, 122, 102, 255)"}}));
    game.Tap("backArrow");
    game.Tap("menuButton");
    expectThemed(coral);

    game.Restart();
    game.OpenFromMenu("menuSettings");
    game.Tap("divisionSignButton");
    expectThemed(coral);
}

TEST_F(Settings, ASavedColourThatDoesNotExistFallsBack) {
    const QByteArray twoColors =
        R"([{"customColor":[1,1,1,255],"uniqueId":"a"},{"customColor":[2,2,2,255],"uniqueId":"b"}])";
    // A system index outside the palette gives the default colour, and so does a custom index when
    // no custom colours are saved. With two saved, an index past either end, 2 or -1, gives the
    // last one, {2, 2, 2}.
    const struct {
        QByteArray type, index, customColors;
        QColor expected;
    } cases[] = {
        {"SystemColor", "99", "[]", ThemeColor::DefaultColor},
        {"SystemColor", "-1", "[]", ThemeColor::DefaultColor},
        {"CustomColor", "1", "[]", ThemeColor::DefaultColor},
        {"CustomColor", "0", twoColors, {1, 1, 1}},
        {"CustomColor", "2", twoColors, {2, 2, 2}},
        {"CustomColor", "-1", twoColors, {2, 2, 2}},
    };
    for (const auto& each : cases) {
        game.WriteFile(SavingData::Colors::CustomColorsFilename,
                       R"({"219837193":)" + each.customColors + "}");
        // The index goes into the JSON as a bare number and the type as a quoted string. Both
        // files have to be in place before the restart that loads them.
        game.WriteFile(SavingData::Colors::SelectionFilename,
                       R"({"28917398173":)" + each.index + R"(,"298173913212":")" + each.type + R"("})");
        game.Restart();
        EXPECT_EQ(ThemeColor::MainColor(), each.expected) << (each.type + each.index).toStdString();
    }
}

TEST_F(Settings,
       AChosenLanguageClosesTheListAndAppliesAtOnceAlsoToTextsMadeInCodeAndStaysForTheNextLaunches) {
    game.Tap("challengesTile");
    const QString description = game.TextOf("description/any");
    game.Tap("backArrow");
    game.OpenFromMenu("menuSettings");
    game.Tap("languageButton");
    game.Tap("language/en");
    // The empty string is the fallback passed in here, so tapping the language already shown has
    // stored nothing.
    EXPECT_EQ(game.services.preferences->GetString(Localization::SelectedLocaleKey, {}), "");
    EXPECT_TRUE(game.IsOpen(Popup::Language)) << "the language shown is no choice";

    const auto isChecked = [this](const QString& locale) {
        return game.Find("language/" + locale)->property("checkMark").value<QQuickItem*>()->isVisible();
    };
    // The quick tap lets the marks be read while the list is still closing; the wait after them
    // gives it time to go.
    game.QuickTap("language/de");
    EXPECT_TRUE(isChecked("de"));
    EXPECT_FALSE(isChecked("en")) << "the row chosen before lets go of its mark as the list closes";
    game.Wait(TestGame::ReactionTime);
    EXPECT_FALSE(game.IsOpen(Popup::Language));
    game.Tap("languageButton");
    EXPECT_TRUE(isChecked("de"));
    game.Tap("closePopup");
    // No restart lies between the choice and these checks, so the open settings page has to change
    // its texts in place.
    EXPECT_EQ(game.TextOf("timerSwitch"), "Timer anzeigen");
    EXPECT_EQ(game.TextOf("languageButton"), "Deutsch");
    game.Tap("backArrow");
    EXPECT_EQ(game.TextOf("playButton"), "Spielen");
    game.Tap("challengesTile");
    EXPECT_NE(game.TextOf("description/any"), description);

    game.Restart();
    EXPECT_EQ(game.TextOf("playButton"), "Spielen");
}

using Privacy = GameTest;

TEST_F(Privacy, TheConsentFormIsOfferedAgainFromTheSettingsOnlyWhereItIsRequired) {
    game.Launch();
    game.OpenFromMenu("menuSettings");
    EXPECT_FALSE(game.IsShown("privacyButton"));

    game.Kill();
    game.services.consentModule.geography = DebugGeography::ConsentRequired;
    game.Boot();
    // The form and then the welcome button stand before the menu on this start, so each is waited
    // for.
    game.WaitUntil([this] { return game.IsShown("giveConsent"); });
    game.Tap("giveConsent");
    game.WaitUntil([this] { return game.IsShown("welcomeButton"); });
    game.Wait(TestGame::ReactionTime);
    game.Tap("welcomeButton");
    game.OpenFromMenu("menuSettings");
    ASSERT_TRUE(game.IsShown("privacyButton"));
    game.Tap("privacyButton");
    game.WaitUntil([this] { return game.IsShown("giveConsent"); });
}

TEST_F(Privacy, AFormThatCouldNotBeShownIsReplacedForTheNextTap) {
    game.services.consentModule.geography = DebugGeography::ConsentRequired;
    game.services.consentModule.formsFailToShow = true;
    game.Launch();
    EXPECT_EQ(game.log.Take("Consent failed to show. no window to show it in"), 1);

    // The form of the launch has failed, so the tap can only succeed with another one.
    game.services.consentModule.formsFailToShow = false;
    game.OpenFromMenu("menuSettings");
    game.Tap("privacyButton");
    game.WaitUntil([this] { return game.IsShown("giveConsent"); });
}

} // namespace
