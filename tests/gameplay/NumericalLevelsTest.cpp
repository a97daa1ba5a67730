/*
 * Checks the numerical levels that come with the game. Helpers load each pack, extract numbers
 * from its texts and calculate the written sums with a script engine. The tests then check the
 * variety and order of the packs, the truth of the solutions, and the pictures. The last one runs
 * in a started game, where a single picture container is filled with level after level.
 */
#include <QJSEngine>
#include <QRawFont>
#include <QRegularExpression>

#include "framework/player/GameOptions.h"
#include "framework/puzzle/LevelAssets.h"
#include "gameplay/numerical/keyboard/Keyboard.h"
#include "gameplay/numerical/pictures/NumericalTemplatesContainer.h"
#include "support/GameTest.h"
#include "support/NumericalPlayer.h"

namespace {

using Level = std::shared_ptr<NumericalPuzzleSo>;

const QRegularExpression Number("[0-9]+");

QList<Level> LevelsOf(PuzzleCategory category) {
    QList<Level> levels;
    for (int index = 0; index < LevelAssets::Count(category); ++index)
        levels.append(LevelAssets::Load<NumericalPuzzleSo>(index, category));
    return levels;
}

void ForEachLevel(const std::function<void(const NumericalPuzzleSo&)>& check) {
    for (PuzzleCategory category : NumericalCategories) {
        int number = 0;
        for (const Level& level : LevelsOf(category)) {
            // Levels are numbered from 1 in the trace, while their assets are loaded from index 0.
            SCOPED_TRACE(NameOf(category).toStdString() + " level " + std::to_string(++number));
            check(*level);
        }
    }
}

QStringList NumbersIn(const QString& text) {
    QStringList numbers;
    for (const QRegularExpressionMatch& match : Number.globalMatch(text)) numbers.append(match.captured());
    return numbers;
}

/// Works a sum out by other means than the tool that wrote it.
double ValueOf(QString sum, QJSEngine& script) {
    // Each character's place in this string is its digit, which the loop below relies on.
    const QString superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    // A whole run of superscripts gets one power sign before its digits are replaced, so an
    // exponent of two digits stays together. √16×3² ends up as Math.sqrt(16)*3**2, which is 36.
    sum.replace(QRegularExpression("([" + superscripts + "]+)"), "**\\1");
    for (int digit = 0; digit < superscripts.size(); ++digit)
        sum.replace(superscripts[digit], QString::number(digit));
    sum.replace(QRegularExpression("√([0-9]+)"), "√(\\1)").replace("√", "Math.sqrt");
    return script.evaluate(sum.replace("×", "*").replace("−", "-")).toNumber();
}

/// The last line of the solution without its numbers.
QString RuleOf(const Level& level) {
    // "3 + 4 = 7" and "5 + 6 = 11" both become "# + # = #", so levels that differ only in their
    // numbers share a rule.
    return level->SolutionExplained().section('\n', -1).replace(Number, "#");
}

TEST(NumericalLevels, EachPackRisesThroughSixtyLevelsOfChangingRules) {
    QSet<QString> identifiers;
    QSet<QStringList> pictures;
    for (PuzzleCategory category : NumericalCategories) {
        SCOPED_TRACE(NameOf(category).toStdString());
        const QList<Level> levels = LevelsOf(category);
        ASSERT_EQ(levels.size(), 60);

        QStringList rules;
        QList<PuzzleDifficulty> difficulties;
        for (const Level& level : levels) {
            EXPECT_EQ(level->Category(), category);
            EXPECT_FALSE(level->IsHintUnlocked() || level->IsSolutionUnlocked());
            // Looks only at the level before, so a rule may return later but not twice in a row.
            EXPECT_FALSE(rules.endsWith(RuleOf(level))) << "level " << rules.size() + 1;
            rules.append(RuleOf(level));
            // Notes a difficulty only when it changes. The comparison below then fails if one is
            // missing, out of order or comes back later.
            if (!difficulties.endsWith(level->Difficulty())) difficulties.append(level->Difficulty());
            identifiers.insert(Json::Fields::Write(*level)["uniqueIdentifier"].toString());
            pictures.insert(level->NumericalEntries());
        }
        rules.removeDuplicates();
        EXPECT_GE(rules.size(), 12);
        EXPECT_EQ(difficulties, AllValuesOf<PuzzleDifficulty>());
    }
    // Both sets span all packs, so 4 x 60 different entries also rule out a level shared between
    // two packs.
    EXPECT_EQ(identifiers.size(), 240);
    EXPECT_EQ(pictures.size(), 240);
}

TEST(NumericalLevels, EachSolutionIsTrueAndEndsInAnAnswerThatTheHintKeepsBack) {
    const QRegularExpression clauseBreak("[\n,→]");
    const QRegularExpression unknown("[A-Z?]");
    QJSEngine script;
    ForEachLevel([&](const NumericalPuzzleSo& level) {
        const QString answer = level.PossibleSolutions().first();
        // The round trip through a number refuses leading zeros, signs and other characters: "07"
        // would come back as "7".
        EXPECT_EQ(QString::number(answer.toUInt()), answer);
        EXPECT_LE(answer.size(), Keyboard::MaxCharacters);
        EXPECT_EQ(NumbersIn(level.SolutionExplained()).last(), answer);
        EXPECT_NE(level.HintExplained(), "");
        // Whole numbers are compared, so a hint with 120 does not give away the answer 12.
        EXPECT_FALSE(NumbersIn(level.HintExplained()).contains(answer));

        for (const QString& clause : level.SolutionExplained().split(clauseBreak)) {
            for (const QString& side : clause.split('=')) {
                // Sides with a capital letter or a question mark cannot be calculated. In "A = 5 +
                // 2 = 7" the first is skipped, and 5 + 2 is checked against the 7 at the end.
                if (side.contains(unknown)) continue;
                EXPECT_EQ(ValueOf(side, script), clause.section('=', -1).toDouble()) << clause.toStdString();
            }
        }
    });
}

using NumericalPictures = Journey;

TEST_F(NumericalPictures, AllAreUsedAndEachLevelFillsItsOwnExactlyWithSignsThatTheFontHas) {
    const QRegularExpression markup("<[^>]*>");
    const QRawFont font(QString(":/fonts/Manrope-Bold.ttf"), 12);
    QSet<PuzzleTemplate> used;
    // The page of one category is enough, since its container is filled with levels from every
    // pack.
    game.StartLevel(PuzzleCategory::Series);
    auto* pictures = qobject_cast<NumericalTemplatesContainer*>(game.Find("pictures"));

    ForEachLevel([&](const NumericalPuzzleSo& level) {
        pictures->SetActive(false);
        pictures->SetActive(true);
        pictures->Initialise(level);
        game.Wait(0);
        // The picture shows the player's division sign where the level data has a slash, so the
        // expected entries are changed in the same way.
        EXPECT_EQ(ShownEntries(game).replaceInStrings(markup, ""),
                  QStringList(level.NumericalEntries()).replaceInStrings("/", GameOptions::DivisionSign()));
        used.insert(level.Template());

        for (QChar sign :
             level.NumericalEntries().join("") + level.HintExplained() + level.SolutionExplained())
            EXPECT_TRUE(sign == '\n' || font.supportsCharacter(sign)) << QString(sign).toStdString();
    });
    // Fails if a template exists that no level uses.
    EXPECT_EQ(used.size(), AllValuesOf<PuzzleTemplate>().size());
}

} // namespace
