/*
 * Checks that `Game::LoadFont` logs the path of a resource it cannot use as a font, with a
 * different message for each cause.
 */
#include <QResource>

#include "app/Game.h"
#include "support/GameTest.h"

namespace {

using Fonts = GameTest;

TEST_F(Fonts, AFontThatCannotBeReadWhereItLiesIsNamedInTheLog) {
    // The flags are embedded as they are, and the level packs compressed.
    const QString picture = ":/flags/de.png";
    const QString pack = ":/levels/Sticks.json";
    // The expected messages depend on how each file is embedded, so a change there stops the test
    // here.
    ASSERT_EQ(QResource(picture).compressionAlgorithm(), QResource::NoCompression);
    ASSERT_NE(QResource(pack).compressionAlgorithm(), QResource::NoCompression);

    Game::LoadFont(picture);
    Game::LoadFont(pack);
    EXPECT_EQ(game.log.Take("The font :/flags/de.png could not be added"), 1);
    EXPECT_EQ(game.log.Take("The font :/levels/Sticks.json is embedded compressed"), 1);
}

} // namespace
