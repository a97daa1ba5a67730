/*
 * Scans the sources and each locale's files with the same regex helper and compares the two sets
 * of text ids in both directions, so that a text without a translation and a translation without a
 * use both fail.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include "support/GameTest.h"

namespace {

/// What a pattern captures in the files of a folder of the source tree.
QSet<QString> Captured(const QString& folder, const QString& pattern) {
    QSet<QString> found;
    for (QDirIterator files(SOURCE_ROOT + folder, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromUtf8(file.readAll()))) {
            found.insert(match.captured(1));
        }
    }
    return found;
}

TEST(Translations, EveryLanguageHasExactlyTheTextsThatTheGameAsksFor) {
    const QSet<QString> asked = Captured("/src", R"re(q[st]TrId\("([^"]+)")re");
    // Without this check an empty list of locales would let the loop below pass with nothing
    // compared.
    ASSERT_THAT(Localization::AvailableLocales(), testing::Contains("en"));

    for (const QString& locale : Localization::AvailableLocales()) {
        // The lookahead skips an entry whose translation is empty, so such an id is reported as
        // missing.
        const QSet<QString> given =
            Captured("/assets/translations/" + locale, R"re(id="([^"]+)"[^>]*>\s*<translation>(?!</))re");
        EXPECT_THAT((asked - given).values(), IsEmpty()) << "missing from " << locale.toStdString();
        EXPECT_THAT((given - asked).values(), IsEmpty()) << "unused in " << locale.toStdString();
    }
}

} // namespace
