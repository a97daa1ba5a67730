#pragma once

#include "platform/OtherApps.h"

/// Hands links, "mailto:" among them, to the system's opener, and shares through the `ShareSheet`.
class DesktopApps : public IOtherApps {
public:
    void OpenUrl(const QUrl& url) override;
    void ShowShareSheet(const QString& text, const QImage& picture, QObject* owner,
                        OnClosed onClosed) override;

    bool CanComposeMail() const override { return false; }
    void ComposeMail(const Mail& mail, QObject* owner, OnClosed onClosed) override;
};
