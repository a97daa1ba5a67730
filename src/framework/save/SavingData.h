/*
 * Names the place of each saved value: a path built from a common root, a folder and a file, and a
 * key within that file. Keys are fixed texts, or are built from an identifier, a date or an enum
 * value. Saving and loading code meet at the same place by taking both from here. A key has to be
 * unique only within its file.
 */
#pragma once

#include "framework/puzzle/GameEnums.h"

// A platform added here also needs a case in `SocialMediaKey`, which throws without one.
SCENE_ENUM(SocialPlatform, Facebook, TikTok, Youtube, Instagram);

/// The one catalogue of save files and their keys. These names are the save format: never change one.
namespace SavingData {

// Adds no separator, so `folder` has to end in a slash: "1902831093/" and "901283109831" give
// "98271398/983217391/1902831093/901283109831".
inline QString PathOf(const char* folder, const char* file) {
    return QString("98271398/983217391/") + folder + file;
}

namespace Puzzles {
// Other groups declare a `Folder` too. Inside a group, and in the bodies of its functions, the
// plain name means the group's own.
inline constexpr char Folder[] = "1902831093/";
/// Only the level categories have one.
QString LevelDataFilename(PuzzleCategory category);
// One key serves all level categories, because each has its own file.
inline constexpr char SolvedIndexKey[] = "109283109283";

inline const QString LevelHintsFilename = PathOf(Folder, "901283109831");
// Hints and solutions share a file, and their suffixes keep them apart: the identifier "abc" gives
// "abc2938" here and "abc3982" for the solution.
inline QString HintStatusKey(const QString& identifier) { return identifier + "2938"; }
inline QString SolutionStatusKey(const QString& identifier) { return identifier + "3982"; }

inline const QString EndlessPuzzlesFilename = PathOf(Folder, "287138921731");
inline constexpr char EndlessPuzzlesKey[] = "98237198371";
} // namespace Puzzles

namespace Stats {
inline constexpr char Folder[] = "981382917/";
// A file for each difficulty lets the same key be used for all of them.
QString StatsDataFilename(PuzzleDifficulty difficulty);
inline constexpr char BestTimeKey[] = "190831321";
inline constexpr char TotalTimeKey[] = "8327139817";
inline constexpr char SolvedPuzzlesKey[] = "983761298";
inline constexpr char BestWinStreakKey[] = "29871631";
inline constexpr char CurrentWinStreakKey[] = "893719823";
inline constexpr char TotalMistakesKey[] = "398719317";
inline constexpr char TotalHintsKey[] = "82971327";
inline constexpr char OnlinePuzzlesKey[] = "92837193";
inline constexpr char BestAccuracyKey[] = "1093813098";

/// The older home of the points. They now live in the preferences, under the same keys.
inline const QString StatsPointsFilename = PathOf(Folder, "129837198");
// These keys serve both the old file and the preferences, so changing one would lose the points in
// both.
inline constexpr char TotalPointsKey[] = "28937193";
inline constexpr char WeeklyPointsKey[] = "983718731";
inline constexpr char DailyPointsKey[] = "30912831";
inline constexpr char PointsDateKey[] = "218937129312";
} // namespace Stats

namespace Settings {
/// Its keys are the options' own identifiers.
inline const QString FileName = PathOf("39183091/", "913810381");
} // namespace Settings

namespace ExternalLinks {
inline const QString FileName = PathOf("21908312/", "209831031");
QString SocialMediaKey(SocialPlatform platform);
inline constexpr char ShareKey[] = "198372198313";
} // namespace ExternalLinks

namespace ShopData {
inline const QString FileName = PathOf("9120831093281/", "2190873198");
inline constexpr char CoinsKey[] = "2918301983";
/// Coins won and not yet taken: a spin's or a first solve's, while its popup offers them.
inline constexpr char OwedCoinsKey[] = "3918273645";
} // namespace ShopData

namespace Challenges {
inline const QString FileName = PathOf("20198321312321122/", "2908310938122");
// The identifier is the key, with nothing added, so it must be unique among the challenges and
// must stay the same once data is saved.
inline QString ChallengeDataKey(const QString& uniqueId) { return uniqueId; }
} // namespace Challenges

namespace RouletteData {
inline const QString FileName = PathOf("2189371298631231/", "287163187623");
inline constexpr char FreeSpinsKey[] = "29873198731";
inline constexpr char AdSpinsKey[] = "93921731312";
inline constexpr char LastAdSpinDateKey[] = "9812073982173";
} // namespace RouletteData

namespace DailyPuzzle {
inline constexpr char Folder[] = "2189371298731/";
inline const QString DataSoFileName = PathOf(Folder, "218973198");
// The month is not padded: 2024 and 3 give "2024_3", which is a different key from "2024_03".
inline QString CompletedDaysKey(int year, int month) { return QString("%1_%2").arg(year).arg(month); }

/// Its keys are day keys.
inline const QString PuzzlesFileName = PathOf(Folder, "298163981");
} // namespace DailyPuzzle

namespace Colors {
inline constexpr char Folder[] = "1897398127391231/";
inline const QString SystemColorsFilename = PathOf(Folder, "92183091831");
// Gives each identifier a key of its own, such as "blue9182731" for "blue". Renaming an identifier
// cuts it off from its saved data.
inline QString SystemColorDataKey(const QString& identifier) { return identifier + "9182731"; }

inline const QString CustomColorsFilename = PathOf(Folder, "298017301831");
inline constexpr char CustomColorsListKey[] = "219837193";

inline const QString SelectionFilename = PathOf(Folder, "219839812731");
inline constexpr char SelectedColorIndexKey[] = "28917398173";
inline constexpr char SelectedColorTypeKey[] = "298173913212";
} // namespace Colors

namespace UserProfile {
inline constexpr char Folder[] = "938127398173132/";
inline const QString AvatarsDataFilename = PathOf(Folder, "28931729837193");
// The identifier comes first and the suffix is fixed, so two avatars have different keys as long
// as their identifiers differ.
inline QString AvatarDataKey(const QString& identifier) { return identifier + "321831"; }

inline const QString UserDataFilename = PathOf(Folder, "2389173981273");
inline constexpr char SelectedAvatarIndexKey[] = "4864642";
inline constexpr char UsernameKey[] = "21098310312";
} // namespace UserProfile

namespace Ranking {
// Several groups declare a `FileName`, so write it with its namespace: with `using namespace` for
// two of them, the plain name is ambiguous.
inline const QString FileName = PathOf("2738618723612/", "219837219312");
inline constexpr char RankingIdKey[] = "29817321983";
// Not the `UsernameKey` of `UserProfile`: the two differ in value and belong to different files,
// so a name saved under one is not found under the other.
inline constexpr char UsernameKey[] = "329817312";
inline constexpr char AvatarIndexKey[] = "31290831";
inline constexpr char CountryCodeKey[] = "2319873129";
inline constexpr char DailyScoreKey[] = "21093871203";
inline constexpr char WeeklyScoreKey[] = "2983719231";
inline constexpr char TotalScoreKey[] = "3092173912";
inline constexpr char DataDeletedKey[] = "293871391";
} // namespace Ranking

namespace RateUsData {
inline const QString FileName = PathOf("2981739127314231/", "2987139817231");
inline constexpr char FiveStarsGivenKey[] = "8927139187";
inline constexpr char CurrentRateTargetKey[] = "289173198731";
inline constexpr char RateUsShowedDateKey[] = "2983719321";
} // namespace RateUsData

namespace DailyReward {
inline const QString FileName = PathOf("219837198731231/", "298731983713");
inline constexpr char DailyRewardLastDateKey[] = "3092183091231";
} // namespace DailyReward

} // namespace SavingData
