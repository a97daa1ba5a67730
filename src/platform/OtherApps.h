#pragma once

#include <QImage>
#include <QMap>
#include <QUrl>

#include "platform/Requester.h"

/// A mail for the player to look over and send.
struct Mail {
    QString to;
    QString subject;
    QString body;
    /// By file name.
    QMap<QString, QImage> attachments;
};

/// The ways out of the game into other applications.
class IOtherApps {
public:
    /// Gets the name of the outcome, such as "Cancelled".
    using OnClosed = std::function<void(const QString& result)>;

    virtual ~IOtherApps() = default;

    /// Fails when nothing here could open the link.
    virtual void OpenUrl(const QUrl& url, Requester<> requester) = 0;
    /// `picture` may be null.
    virtual void ShowShareSheet(const QString& text, const QImage& picture, QObject* owner,
                                OnClosed onClosed) = 0;

    virtual bool CanComposeMail() const = 0;
    virtual void ComposeMail(const Mail& mail, QObject* owner, OnClosed onClosed) = 0;
};
