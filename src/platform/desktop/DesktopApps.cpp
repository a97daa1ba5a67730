#include "platform/desktop/DesktopApps.h"

#include <QDesktopServices>

#include "engine/Log.h"
#include "platform/desktop/standins/DesktopSheets.h"

QUrl DesktopApps::OnTheWeb(const QUrl& url) {
    if (url.scheme() != "market") return url;
    QUrl page("https://play.google.com/store/apps/details");
    page.setQuery(url.query());
    return page;
}

void DesktopApps::OpenUrl(const QUrl& url) {
    if (!QDesktopServices::openUrl(OnTheWeb(url)))
        Log::Warning("Nothing on this computer opens " + url.scheme() + " links.");
}

void DesktopApps::ShowShareSheet(const QString& text, const QImage& picture, QObject* owner,
                                 OnClosed onClosed) {
    ShareSheet::Current().Offer(text, picture, [owner = QPointer(owner), onClosed](bool wasCopied) {
        if (owner) onClosed(wasCopied ? "Copied" : "Cancelled");
    });
}

void DesktopApps::ComposeMail(const Mail&, QObject*, OnClosed) {
    throw std::logic_error("A desktop has no mail composer");
}
