/*
 * Turns an enum value into the file path or key under which its data is saved, with one switch for
 * each enum. A value without a case throws, so data can never end up under a made-up name.
 */
#include "framework/save/SavingData.h"

#include <stdexcept>

QString SavingData::Puzzles::LevelDataFilename(PuzzleCategory category) {
    switch (category) {
        case PuzzleCategory::Sticks: return PathOf(Folder, "9012830918");
        case PuzzleCategory::Calculation: return PathOf(Folder, "10928310");
        case PuzzleCategory::Series: return PathOf(Folder, "1902830192");
        case PuzzleCategory::SpecialPuzzles: return PathOf(Folder, "19803120983");
        case PuzzleCategory::NumericalPatterns: return PathOf(Folder, "29103812013");
        // Also met by real categories that have no levels, so callers must ask for a level
        // category only.
        default: throw std::out_of_range("Out of range: category");
    }
}

QString SavingData::Stats::StatsDataFilename(PuzzleDifficulty difficulty) {
    switch (difficulty) {
        case PuzzleDifficulty::Easy: return PathOf(Folder, "98172391");
        case PuzzleDifficulty::Medium: return PathOf(Folder, "2891731");
        case PuzzleDifficulty::Hard: return PathOf(Folder, "8912631983");
        case PuzzleDifficulty::Expert: return PathOf(Folder, "128973145");
    }
    // The switch has no default, so a compiler can warn about a new difficulty without a case. The
    // throw covers values outside the enum.
    throw std::out_of_range("Out of range: difficulty");
}

QString SavingData::ExternalLinks::SocialMediaKey(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::Facebook: return "298731983";
        case SocialPlatform::TikTok: return "390817391312";
        case SocialPlatform::Youtube: return "239817391";
        case SocialPlatform::Instagram: return "2981371937";
    }
    throw std::logic_error("Not implemented: platform");
}
