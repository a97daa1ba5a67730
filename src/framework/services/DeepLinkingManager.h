#pragma once

#include "framework/Singleton.h"
#include "framework/services/ServicesInitializer.h"

/// Reports the links that opened the game to analytics, as soon as that has started. It opens nothing.
class DeepLinkingManager : public SingletonPersistent<DeepLinkingManager> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnActivated() override;

private:
    void OnLinkOpened(const QString& logPrefix, const QUrl& link);
    void OnServiceInitialized(ServiceType type);
    void ReportWaitingLinks();

    bool analyticsInitialised = false;
    QList<QUrl> uriData;
};
