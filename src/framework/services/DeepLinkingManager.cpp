/*
 * Collects opened links in `uriData` and sends them as analytics events once the analytics service
 * has signalled. Links that come earlier wait in the list; later ones pass through the same list
 * and leave it at once.
 */
#include "framework/services/DeepLinkingManager.h"

#include "framework/services/AnalyticsServices.h"
#include "platform/PlatformServices.h"

void DeepLinkingManager::OnActivated() {
    DeepLinks& links = PlatformServices::Current().deepLinks;
    ListenWhileActive(ServicesEvents::OnServiceInitialized, this, &DeepLinkingManager::OnServiceInitialized);
    ListenWhileActive(links.onCustomSchemeOpened, this,
                      [this](const QUrl& link) { OnLinkOpened("Handle custom scheme url: ", link); });
    ListenWhileActive(links.onUniversalLinkOpened, this,
                      [this](const QUrl& link) { OnLinkOpened("Handle universal link open: ", link); });
}

void DeepLinkingManager::OnLinkOpened(const QString& logPrefix, const QUrl& link) {
    uriData.append(link);
    if (analyticsInitialised) ReportWaitingLinks();
    Log::Info(logPrefix + link.toString());
}

void DeepLinkingManager::OnServiceInitialized(ServiceType type) {
    if (type != ServiceType::Analytics) return;
    // The signal also follows a failed start; `SendEvent` then drops the links.
    analyticsInitialised = true;
    ReportWaitingLinks();
}

void DeepLinkingManager::ReportWaitingLinks() {
    // The list is emptied before the first event is sent, so each entry is reported once and the
    // loop runs over a list that nothing else can change.
    for (const QUrl& link : std::exchange(uriData, {})) {
        AnalyticsServices::SendEvent("DeepLinking", {{"Source", link.toString(QUrl::FullyEncoded)}});
    }
}
