/*
 * Drives the colour page and its picker the way a player does, with taps, drags and typed text,
 * then checks the fields, the palette handle, the reported events and the theme. The tests share a
 * fixture whose helpers find items by object name and read their state anew at each call. The
 * player's own colours reach the page either through the picker or through a save file written
 * beforehand; that file is written first, then the game restarted, then the page opened.
 */
#include <QKeyEvent>

#include "engine/Graphic.h"
#include "framework/player/ThemeColor.h"
#include "framework/save/SavingData.h"
#include "pages/colors/ColorEntry.h"
#include "shell/widgets/ListScroller.h"
#include "support/GameTest.h"

namespace {

/// A point of an item's area by fractions of its width, from the left, and of its height, from the bottom.
QPointF PointOf(const QQuickItem* item, double across, double up) {
    // World y grows upwards, so the rectangle's top() is the item's lower edge. Fractions outside
    // 0 to 1 are allowed and give points beyond the item, which the clamping tests rely on.
    const QRectF area = Scene::WorldRect(item);
    return {area.left() + across * area.width(), area.top() + up * area.height()};
}

class Colors : public Journey {
protected:
    void OpenCreator() {
        game.OpenFromMenu("menuColors");
        game.Tap("createColorButton");
    }

    QQuickItem* Palette() const { return game.Find("palette"); }
    // Measured from the palette's lower left corner, so it compares directly with fractions of the
    // palette's width and height.
    QPointF Handle() const { return qobject_cast<Node*>(game.Find("paletteHandle"))->AnchoredPosition(); }
    double HueSlider() const { return game.Find("hueSlider")->property("value").toDouble(); }
    QColor SeeThrough() const { return Graphic::ColorOf(game.Find("transparencyLook")); }
    QStringList RgbFields() const {
        return {game.TextOf("redField"), game.TextOf("greenField"), game.TextOf("blueField")};
    }

    /// Replaces what a field holds at once, as a paste does.
    void Paste(const QString& field, const QString& text) {
        game.Type(field, {});
        // The whole text travels in one key event, so the field judges it in one step. Typed key
        // by key, "300" would pass through "3" and "30" first.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(game.Find(field)->property("input").value<QObject*>(), &paste);
    }

    void ExpectHandleAt(QPointF expected) const {
        EXPECT_NEAR(Handle().x(), expected.x(), 0.01);
        EXPECT_NEAR(Handle().y(), expected.y(), 0.01);
    }

    void DragPaletteTo(double across, double up) {
        game.Drag(game.CenterOf(Palette()), PointOf(Palette(), across, up));
    }

    /// Colours of the player's own, the i-th of them (i, 9, 9).
    void SaveCustomColors(int count) const {
        QStringList colors;
        // The number i serves as both the red byte and the id, so colour 4 is (4, 9, 9) with id
        // "4", and a test can find its swatch by that number. A count of 0 writes an empty list.
        for (int i = 0; i < count; ++i)
            colors << QString(R"({"customColor":[%1,9,9,255],"uniqueId":"%1"})").arg(i);
        game.WriteFile(SavingData::Colors::CustomColorsFilename,
                       QString(R"({"%1":[%2]})")
                           .arg(SavingData::Colors::CustomColorsListKey, colors.join(','))
                           .toUtf8());
    }

    /// The swatches of the player's own colours, and the create button, that are on screen.
    QList<QQuickItem*> CustomSlots() const {
        QList<QQuickItem*> shown;
        // The result keeps the order of the walk, so first() is the player's first colour and
        // last() the create button, provided that they are visible.
        Scene::Walk(game.Find("customColors"), [&shown](QQuickItem* item) {
            if (item->isVisible() &&
                (qobject_cast<ColorEntry*>(item) || item->objectName() == "createColorButton")) {
                shown.append(item);
            }
        });
        return shown;
    }
};

TEST_F(Colors, AColourMadeWithThePickerIsChosenWithATapAndStaysChosenAfterARestart) {
    OpenCreator();
    DragPaletteTo(0.25, 0.75);
    ExpectHandleAt({0.25 * Palette()->width(), 0.75 * Palette()->height()});
    EXPECT_NE(game.TextOf("hexField"), "#00BAFF");
    game.Type("hexField", "ff8800");
    // Released a fifth of the width past the slider's end, which must stop at 255: ff8800 becomes
    // FF88FF, with red and green untouched.
    game.Drag(game.CenterOf("blueFieldSlider"), PointOf(game.Find("blueFieldSlider"), 1.2, 0.5));
    EXPECT_EQ(game.TextOf("hexField"), "#FF88FF");
    game.Tap("saveColor");

    const QColor made(255, 136, 255);
    EXPECT_EQ(game.CurrentPage(), PageName::Colors);
    EXPECT_THAT(Reported("ColorCreated"), ElementsAre(QVariantMap{{"ColorHex", "RGBA(255, 136, 255, 255)"}}));
    // Saving a colour only adds it to the list; the theme changes when its swatch is tapped.
    EXPECT_EQ(ThemeColor::MainColor(), ThemeColor::DefaultColor);
    game.Tap(CustomSlots().first());
    // The second tap falls on a colour that is already chosen and must not report a second
    // selection.
    game.Tap(CustomSlots().first());
    EXPECT_THAT(
        Reported("ColorSelected"),
        ElementsAre(QVariantMap{
            {"ColorIndex", 0}, {"ColorType", "CustomColor"}, {"ColorHex", "RGBA(255, 136, 255, 255)"}}));

    game.Restart();
    EXPECT_EQ(ThemeColor::MainColor(), made);
    Scene::Walk(Scene::Root(), [&](QQuickItem* item) {
        if (!item->isVisible() || !Graphic::HasTag(item, "MainColor")) return;
        // rgb() leaves out the alpha, so tagged items may be drawn with a transparency of their
        // own.
        EXPECT_EQ(Graphic::ColorOf(item).rgb(), made.rgb()) << item->metaObject()->className();
    });
    game.OpenFromMenu("menuColors");
    EXPECT_TRUE(CustomSlots().first()->property("selectionImage").value<QQuickItem*>()->isVisible());
}

TEST_F(Colors, ThePickerOpensOnTheThemeWithTheHandleAtItsSaturationAndValue) {
    OpenCreator();
    EXPECT_EQ(game.TextOf("hexField"), "#00BAFF");
    // #00BAFF has a lowest byte of 0 and a highest of 255, so its saturation and value are both 1:
    // the upper right corner.
    ExpectHandleAt({Palette()->width(), Palette()->height()});

    game.Tap("backArrow");
    game.Tap("swatchCoral");
    game.Tap("createColorButton");
    EXPECT_EQ(game.TextOf("hexField"), "#FF7A66");
    // In #FF7A66 the highest byte is 255 and the lowest 102, so the saturation is (255 - 102) /
    // 255 = 0.6 and the value 1.
    ExpectHandleAt({0.6 * Palette()->width(), Palette()->height()});
}

TEST_F(Colors, TheHandleStaysInsideThePaletteAndLeavesTheHueAsItWas) {
    OpenCreator();
    const double hue = HueSlider();
    const double width = Palette()->width();
    const double height = Palette()->height();

    DragPaletteTo(-0.5, 1.5);
    // A dragged handle stops 15 units short of each edge, whereas a colour that the picker opens
    // on may put it right in the corner, as the test above expects.
    EXPECT_EQ(Handle(), QPointF(15, height - 15));
    DragPaletteTo(1.5, -0.5);
    EXPECT_EQ(Handle(), QPointF(width - 15, 15));
    // The refreshed hex field must not be read back, or the hue would follow its rounded bytes.
    EXPECT_EQ(HueSlider(), hue);
}

TEST_F(Colors, TheHexFieldTakesDigitsInAnyCaseAndIgnoresTheRest) {
    OpenCreator();
    game.Type("hexField", "ff8000");
    EXPECT_EQ(game.TextOf("hexField"), "#FF8000");
    EXPECT_THAT(RgbFields(), ElementsAre("255", "128", "0"));

    game.Type("hexField", "xyz");
    // None of the letters is a hex digit, so only the sign is left. That is no colour, and the
    // last valid one stays in the other fields.
    EXPECT_EQ(game.TextOf("hexField"), "#");
    EXPECT_THAT(RgbFields(), ElementsAre("255", "128", "0"));

    game.Tap("colorModeButton");
    EXPECT_EQ(game.TextOf("colorModeButton"), "RGB");
    const double hue = HueSlider();
    // Typed key by key, a longer grey would pass through #RGBA colours of other hues.
    game.Type("hexField", "777");
    // The hue is still that of ff8000, 60 * 128 / 255 = 30.1, shown as 30. A grey has no hue of
    // its own, so #777 sets the saturation to 0 and must leave the hue slider exactly where it
    // was.
    EXPECT_EQ(game.TextOf("hueField"), "30");
    EXPECT_EQ(game.TextOf("saturationField"), "0");
    EXPECT_EQ(HueSlider(), hue);
}

TEST_F(Colors, ASliderFieldShowsAWholeNumberNoLargerThanItsMaximum) {
    OpenCreator();
    // The cases run in order on one open picker. They cover a number above the maximum, one too
    // large for a 32-bit integer, a digit that is not ASCII, a sign that is dropped, and an empty
    // text.
    const struct {
        QString field, typed, shown;
    } cases[] = {
        {"redField", "300", "255"},   {"redField", "99999999999", "255"},
        {"greenField", "\u0663", ""}, {"greenField", "-5", "5"},
        {"blueField", "", ""},
    };
    for (const auto& each : cases) {
        Paste(each.field, each.typed);
        EXPECT_EQ(game.TextOf(each.field), each.shown) << each.typed.toStdString();
    }
    // Red ends at 255 and green at 5. Blue was emptied, which keeps the 255 it had from the theme
    // #00BAFF.
    EXPECT_EQ(game.TextOf("hexField"), "#FF05FF");

    game.Tap("colorModeButton");
    const QQuickItem* slider = game.Find("saturationFieldSlider");
    game.Press(PointOf(slider, 0.3, 0.5));
    game.Release();
    game.Wait(TestGame::ReactionTime);
    // The field shows the value rounded, and does not round the slider in its turn.
    const double value = slider->property("value").toDouble();
    EXPECT_EQ(game.TextOf("saturationField"), QString::number(qRound(value * 100)));
    // Proves that the slider rests between two whole percents. If the field wrote its rounded
    // number back, the difference would be 0.
    EXPECT_GT(std::abs(value * 100 - qRound(value * 100)), 0.001);
}

TEST_F(Colors, ADragOnThePaletteMakesTheColourOpaqueAgain) {
    OpenCreator();
    const auto previewAlpha = [this] {
        QList<int> alphas;
        Scene::Walk(game.Find("colorPreview"), [&alphas](QQuickItem* item) {
            if (Graphic::HasTag(item, "MainColor")) alphas.append(Graphic::ColorOf(item).alpha());
        });
        return QSet(alphas.begin(), alphas.end());
    };
    // The alphas that the preview's tagged items have while the colour is opaque. They are taken
    // first, as the reference for the end of the test.
    const QSet<int> designed = previewAlpha();

    game.Type("alphaField", "40");
    // The field counts in percent: 40 of 100 is 102 of 255.
    EXPECT_EQ(SeeThrough().alpha(), 102);
    EXPECT_TRUE(previewAlpha().contains(102));

    DragPaletteTo(0.5, 0.5);
    EXPECT_EQ(game.TextOf("alphaField"), "100");
    EXPECT_EQ(SeeThrough().alpha(), 255);
    EXPECT_EQ(previewAlpha(), designed);
}

TEST_F(Colors, ThePlayersColoursComeInGroupsOfThreeEndedByTheCreateButton) {
    // The create button takes a place like a colour does. Three colours fill one column and push
    // the button into a second; eight leave it the last place of the third; nine start a fourth
    // column, which no longer fits, so the right arrow appears.
    const struct {
        int colors;
        qsizetype groups;
        bool arrows;
    } cases[] = {{0, 1, false}, {3, 2, false}, {8, 3, false}, {9, 4, true}};
    for (const auto& each : cases) {
        SaveCustomColors(each.colors);
        game.Restart();
        game.OpenFromMenu("menuColors");

        const QList<QQuickItem*> shown = CustomSlots();
        QSet<double> columns;
        for (const QQuickItem* entry : shown) columns.insert(game.CenterOf(entry).x());
        const QQuickItem* list = game.Find("customColors");
        EXPECT_EQ(list->findChild<QQuickItem*>("rightArrow")->isVisible(), each.arrows) << each.colors;
        EXPECT_FALSE(list->findChild<QQuickItem*>("leftArrow")->isVisible()) << each.colors;
        // A list that scrolls has places out of view, so its columns and slots cannot be counted
        // by what is visible.
        if (each.arrows) continue;
        EXPECT_EQ(columns.size(), each.groups) << each.colors;
        EXPECT_EQ(shown.size(), each.colors + 1) << each.colors;
        // The button comes last, after the colours that the last column holds.
        const double lastColumn = *std::ranges::max_element(columns);
        EXPECT_EQ(shown.last()->objectName(), "createColorButton");
        EXPECT_EQ(game.CenterOf(shown.last()).x(), lastColumn);
        // Counts the slots in the last column: for 8 colours 8 % 3 = 2 of them and the button, for
        // 3 colours the button alone.
        EXPECT_EQ(std::ranges::count(shown, lastColumn,
                                     [this](QQuickItem* entry) { return game.CenterOf(entry).x(); }),
                  each.colors % 3 + 1);
        game.Tap("backArrow");
    }
}

TEST_F(Colors, AnArrowGlidesAColumnBackOrThreeOnAndTheListKeepsItsPlaceBetweenVisits) {
    // Seven columns, three of which are in view.
    SaveCustomColors(20);
    // The saved colours are picked up by the restart. Twenty of them and the button make 21
    // places, in columns of three.
    game.Restart();
    game.OpenFromMenu("menuColors");
    const QQuickItem* list = game.Find("customColors");
    const auto arrow = [list](const char* name) { return list->findChild<QQuickItem*>(name); };
    // Where the column of a colour begins, as a share of the view's width.
    const auto columnAt = [this, list](int color) {
        const QRectF view = Scene::WorldRect(Scene::FindFirst<ListScroller>(const_cast<QQuickItem*>(list)));
        return (Scene::WorldRect(game.Find("swatch" + QString::number(color))).left() - view.left()) /
               view.width();
    };

    game.QuickTap(arrow("rightArrow"));
    game.Wait(0.2);
    // Not while the list glides.
    game.QuickTap(arrow("leftArrow"));
    game.Wait(TestGame::ReactionTime);
    // Colour 9 heads the fourth column and colour 15 the sixth. The arrows bring the column they
    // aim for to 0.4 of the view's width, not to its edge.
    EXPECT_NEAR(columnAt(9), 0.4, 0.001);

    game.Tap(arrow("rightArrow"));
    EXPECT_NEAR(columnAt(15), 0.4, 0.001);
    game.Tap(arrow("leftArrow"));
    EXPECT_NEAR(columnAt(9), 0.4, 0.001);

    game.Tap("backArrow");
    game.OpenFromMenu("menuColors");
    EXPECT_NEAR(columnAt(9), 0.4, 0.001);
}

} // namespace
