#pragma once

#include "platform/OtherApps.h"

/// Hands links, "mailto:" among them, to the system's opener, and shares through the `ShareSheet`.
class DesktopApps : public IOtherApps {
public:
    /// What a desktop opens for a link. It has no store app, so a store's link becomes the store's web page.
    static QUrl OnTheWeb(const QUrl& url);

    void OpenUrl(const QUrl& url, Requester<> requester) override;
    void ShowShareSheet(const QString& text, const QImage& picture, QObject* owner,
                        OnClosed onClosed) override;

    bool CanComposeMail() const override { return false; }
    void ComposeMail(const Mail& mail, QObject* owner, OnClosed onClosed) override;
};
