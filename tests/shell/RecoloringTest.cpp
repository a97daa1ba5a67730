/*
 * Chooses colours from a small palette and applies them to a scene of themed and plain elements,
 * then reads the colours back. The cases differ in whether the theme colour is opaque, whether the
 * element existed before the change and whether the change is animated.
 */
#include "engine/Graphic.h"
#include "shell/theme/ColorEngineUtils.h"
#include "support/GameTest.h"

namespace {

constexpr QColor Red{255, 0, 0};
constexpr QColor Green{0, 255, 0};
// The one see-through choice, used to tell the transparency of the theme from that of an element.
constexpr QColor HalfBlue{0, 0, 255, 128};

struct Palette : ThemeColor {
    Palette() {
        // The position in this list is the index given to `Choose`: 0 default, 1 red, 2 green, 3
        // half blue.
        LoadTheme({{DefaultColor, "default"}, {Red, "red"}, {Green, "green"}, {HalfBlue, "half blue"}});
    }
    void Choose(int index) { SaveNewColor(index, ColorType::SystemColor); }
};

class Recoloring : public GameTest {
protected:
    void SetUp() override {
        game.ShowScene(R"(
            Label { objectName: "text"; themed: true }
            Surface { objectName: "wash"; themed: true; strength: 0.2 }
            Surface { objectName: "plain"; color: Theme.defaultColor }
            GradientEffect { objectName: "glow"; tag: Theme.tag
                             colorKeys: [Theme.defaultColor, Style.text, Qt.alpha(Theme.defaultColor, 0)] }
            Stars { objectName: "stars"; width: 500; height: 500 }
            Loader { objectName: "later"; active: false; sourceComponent: Label { objectName: "madeLater"; themed: true } })");
    }

    void Recolor(int index, bool withAnimation) {
        palette.Choose(index);
        // `applied` is the same member in each call, so a second recolouring starts from whatever
        // the first left in it.
        ColorEngineUtils::ChangeColorsInParent(Scene::Root(), applied, withAnimation);
    }

    QColor ColorOf(const QString& name) { return Graphic::ColorOf(game.Find(name)); }
    QVariantList KeysOf(const QString& name) { return game.Find(name)->property("colorKeys").toList(); }

    Palette palette;
    QColor applied = ColorEngineUtils::DefaultColor;
};

TEST_F(Recoloring, TaggedElementsTakeTheThemeAndKeepTheirTransparency) {
    Recolor(1, false);
    EXPECT_EQ(ColorOf("text"), Red);
    // A strength of 0.2 gives an alpha of 0.2 * 255 = 51.
    EXPECT_EQ(ColorOf("wash"), QColor(255, 0, 0, 51));
    // Has the default colour without being themed, so matching the colour alone must not get it
    // recoloured.
    EXPECT_EQ(ColorOf("plain"), ThemeColor::DefaultColor);
    EXPECT_EQ(ColorOf("glow"), QColor(Qt::white));
    // Only the keys made from the theme colour change, and the last keeps its alpha of 0; the text
    // colour in the middle stays.
    EXPECT_THAT(KeysOf("glow"), ElementsAre(Red, QColor(252, 252, 252), QColor(255, 0, 0, 0)));
    EXPECT_EQ(KeysOf("stars").first(), Red);
}

TEST_F(Recoloring, AnOpaqueColourAfterASeeThroughOneMakesElementsOpaqueAgain) {
    Recolor(3, false);
    EXPECT_EQ(ColorOf("text"), HalfBlue);
    // The strength replaces the alpha of the theme and is not multiplied with it, which would give
    // about 26.
    EXPECT_EQ(ColorOf("wash"), QColor(0, 0, 255, 51));

    Recolor(2, false);
    EXPECT_EQ(ColorOf("text"), Green);
    EXPECT_EQ(ColorOf("wash"), QColor(0, 255, 0, 51));
}

TEST_F(Recoloring, AnElementMadeInASeeThroughColourIsOpaqueInAnOpaqueOne) {
    Recolor(3, false);
    // Makes the label while half blue is the theme, so the alpha of 128 that it is born with
    // belongs to the theme and must not be kept as its own.
    Scene::Walk(Scene::Root(), [](QQuickItem* item) {
        if (item->objectName() == "later") item->setProperty("active", true);
    });
    ASSERT_EQ(ColorOf("madeLater"), HalfBlue);

    Recolor(2, false);
    EXPECT_EQ(ColorOf("madeLater"), Green);
    EXPECT_EQ(ColorOf("wash"), QColor(0, 255, 0, 51));
}

TEST_F(Recoloring, ASecondChangeDuringTheFirstEndsInTheSecondColour) {
    Recolor(1, true);
    game.Wait(0.17);
    // Proves that the first change is caught halfway, since otherwise the second would not
    // interrupt anything.
    EXPECT_THAT(ColorOf("text").red(), testing::AllOf(testing::Gt(50), testing::Lt(200)));

    Recolor(2, true);
    game.Wait(0.4);
    EXPECT_EQ(ColorOf("text"), Green);
    EXPECT_EQ(KeysOf("glow").first(), Green);
}

} // namespace
