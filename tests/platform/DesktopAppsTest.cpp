/*
 * Checks how a link leaves the game on a desktop: first how store links are turned into web
 * addresses, then how a link is opened by an external xdg-open. Each case of the second test puts
 * its own script, or none, into a temporary folder and makes that folder the whole search path.
 * The callback's outcome, the log and the file that the script writes are then compared.
 */
#include "platform/desktop/DesktopApps.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

TEST(DesktopAppsTest, AStoreLinkOpensTheStoresWebPageAndEveryOtherLinkItself) {
    const auto opened = [](const char* link) { return DesktopApps::OnTheWeb(QUrl(link)).toString(); };
    EXPECT_EQ(opened("market://details?id=example.maker.game"),
              "https://play.google.com/store/apps/details?id=example.maker.game");
    for (const char* link : {"https://apps.apple.com/app/id1", "mailto:help@example.org?subject=Hi"})
        EXPECT_EQ(opened(link), link);
}

/// A search path that holds only the folder, for as long as it lives.
class SearchPath {
public:
    // The old value is read by the initializer, before the body overwrites it.
    explicit SearchPath(const QString& folder) : previous(qgetenv("PATH")) {
        qputenv("PATH", folder.toLocal8Bit());
    }
    ~SearchPath() { qputenv("PATH", previous); }

private:
    QByteArray previous;
};

TEST(DesktopAppsTest, TheAskerHearsWhetherTheLinkOpenedAndTheLogHearsAFailureInOneLine) {
    // Each script writes its argument to a file beside itself and uses only shell built-ins, as
    // PATH holds no other programs. The first prints two lines of error and exits with 3: only the
    // last line, "giving up", belongs in the message. A null opener means no xdg-open at all, a
    // null line means success.
    const struct {
        const char* opener;
        const char* line;
    } cases[]{
        {"#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\necho 'no browser here' >&2\necho 'giving "
         "up' >&2\nexit 3\n",
         "The system could not open a https link: giving up"},
        {nullptr, "Nothing on this computer opens https links."},
        {"#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\n", nullptr},
    };
    for (const auto& [opener, line] : cases) {
        QTemporaryDir folder;
        if (opener) {
            QFile script(folder.filePath("xdg-open"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(opener);
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Declared after the folder and so destroyed first: PATH is restored before the folder is
        // deleted.
        const SearchPath path(folder.path());
        LogCapture log;
        QObject asker;
        QStringList outcomes;

        DesktopApps().OpenUrl(QUrl("https://example.org/help?page=1"),
                              {&asker, [&outcomes] { outcomes << "opened"; },
                               [&outcomes](const QString& error) { outcomes << error; }});
        // If neither callback comes within ten seconds, the empty list fails the expectation below
        // instead of hanging the test.
        for (QDeadlineTimer deadline(10000); outcomes.isEmpty() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_THAT(outcomes, ElementsAre(line ? line : "opened"));
        if (line) {
            EXPECT_EQ(log.Take(line), 1) << line;
        }
        EXPECT_THAT(log.Problems(), IsEmpty());
        if (opener) {
            QFile opened(folder.filePath("opened"));
            ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
            EXPECT_EQ(opened.readAll().trimmed(), "https://example.org/help?page=1");
        }
    }
}

} // namespace
