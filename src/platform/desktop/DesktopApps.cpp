/*
 * Passes links to the system and shared content to the share sheet, and reports back how each
 * went. A link first goes through OnTheWeb, then to an opener process on Linux or to Qt's desktop
 * services elsewhere. Each failure is logged and told to the requester with the same text.
 */
#include "platform/desktop/DesktopApps.h"

#include <QDesktopServices>
#include <QProcess>

#include "engine/Log.h"
#include "platform/desktop/standins/DesktopSheets.h"

QUrl DesktopApps::OnTheWeb(const QUrl& url) {
    if (url.scheme() != "market") return url;
    QUrl page("https://play.google.com/store/apps/details");
    // Just the query is carried over, since it names the app; the store link's host and path are
    // dropped.
    page.setQuery(url.query());
    return page;
}

namespace {

void Fail(const Requester<>& requester, const QString& problem) {
    Log::Warning(problem);
    requester.Fail(problem);
}

} // namespace

void DesktopApps::OpenUrl(const QUrl& url, Requester<> requester) {
    const QString noOpener = "Nothing on this computer opens " + url.scheme() + " links.";
#ifdef Q_OS_LINUX
    // The system's opener prints its own complaints, and often several lines of them, amid the game's log.
    // It is run here with its output kept, and a failure is told in one line of the game's own.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, noOpener, requester](QProcess::ProcessError error) {
                         // A process that started and then crashed also emits `finished`, which
                         // answers for it. Going on here would answer the requester twice.
                         if (error != QProcess::FailedToStart) return;
                         Fail(requester, noOpener);
                         opener->deleteLater();
                     });
    QObject::connect(
        opener, &QProcess::finished, opener,
        [opener, scheme = url.scheme(), requester](int exitCode, QProcess::ExitStatus status) {
            // Splitting gives at least one part even when nothing was printed, so last() is valid
            // below.
            const QStringList said = QString::fromLocal8Bit(opener->readAll()).trimmed().split('\n');
            if (status == QProcess::NormalExit && exitCode == 0) {
                requester.Succeed();
            } else {
                Fail(requester,
                     QString("The system could not open a %1 link: %2").arg(scheme, said.last().trimmed()));
            }
            opener->deleteLater();
        });
    opener->start("xdg-open", {OnTheWeb(url).toString(QUrl::FullyEncoded)});
#else
    if (QDesktopServices::openUrl(OnTheWeb(url))) {
        requester.Succeed();
    } else {
        Fail(requester, noOpener);
    }
#endif
}

void DesktopApps::ShowShareSheet(const QString& text, const QImage& picture, QObject* owner,
                                 OnClosed onClosed) {
    // The sheet may close after the owner is gone; the QPointer is null then, and the callback is
    // skipped.
    ShareSheet::Current().Offer(text, picture, [owner = QPointer(owner), onClosed](bool wasCopied) {
        if (owner) onClosed(wasCopied ? "Copied" : "Cancelled");
    });
}

void DesktopApps::ComposeMail(const Mail&, QObject*, OnClosed) {
    throw std::logic_error("A desktop has no mail composer");
}
