/*
 * Runs two tables of cases, one through the splitting of a stored name into username and avatar
 * index, the other through the comparison of two version texts. Each failure prints its input, so
 * a broken row can be found without counting.
 */
#include <gmock/gmock.h>

#include "services/ranking/RankingUtils.h"
#include "services/update/UpdateManager.h"

namespace {

struct SplitName {
    const char* displayName;
    const char* username;
    // Empty when the avatar part is no number, as with `owl`, while a text with fewer than two
    // separators gives Guest and 0 instead.
    std::optional<int> avatarIndex;
};

TEST(DisplayNames, AreTakenApartFromTheRightSoThatANameMayHoldTheSeparator) {
    const SplitName cases[] = {
        {"Ada$_4$_1", "Ada", 4},
        {"Ada $_ Byron$_4$_1", "Ada $_ Byron", 4},
        {"$_$_7$_1", "$_", 7},
        {"Ada$_-1$_1", "Ada", -1},
        {"Ada$_owl$_1", "Ada", std::nullopt},
        {"Ada$_4", "Guest", 0},
        {"Ada", "Guest", 0},
        {"", "Guest", 0},
    };
    for (const auto& [displayName, username, avatarIndex] : cases) {
        const RankingUtils::NameParts parts = RankingUtils::UsernameSeparator(displayName);
        EXPECT_EQ(parts.username.toStdString(), username) << displayName;
        EXPECT_EQ(parts.avatarIndex, avatarIndex) << displayName;
    }
    EXPECT_EQ(RankingUtils::DisplayName("Ada $_ Byron", 4), "Ada $_ Byron$_4$_1");
}

TEST(Versions, AreComparedNumberByNumberAndAnUnusableTextIsNeverNewer) {
    struct Case {
        const char* published;
        const char* installed;
        bool isNewer;
    };
    // Numbers decide, not characters: 1.10.0 is newer than 1.9.9 although `1` sorts before `9`.
    const Case cases[] = {
        {"2.0.0", "1.10.0", true}, {"1.10.0", "1.9.9", true},    {"1.0.0.1", "1.0.0", true},
        {"1.0", "1.0.0", false},   {"1.9.9", "1.10.0", false},   {"", "1.0.0", false},
        {"v2.0", "1.0.0", false},  {"2.0 beta", "1.0.0", false}, {"2.0.0", "unknown", false},
    };
    for (const auto& [published, installed, isNewer] : cases) {
        EXPECT_EQ(UpdateManager::IsNewer(published, installed), isNewer)
            << published << " over " << installed;
    }
}

} // namespace
