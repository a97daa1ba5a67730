#pragma once

#include <QImage>

#include "engine/Ambient.h"
#include "engine/Pointer.h"
#include "engine/Scheduler.h"

/// Covers the game where a phone would put up a screen of its own. The scene gives each sheet its look.
class DesktopSheet : public PointerBlocker {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Gets whether the player went through with what the sheet offered.
    using OnClosed = std::function<void(bool accepted)>;

    DesktopSheet();

    void Open(OnClosed callback);
    Q_INVOKABLE void Accept() { Close(true); }
    Q_INVOKABLE void Dismiss() { Close(false); }

protected:
    void Close(bool accepted);

private:
    OnClosed onClosed;
};

/// Stands in for a rewarded ad. It counts as watched once its count-down has run out. Leaving early and
/// collecting are two controls, so that no button changes its meaning under the finger.
class AdCard : public DesktopSheet, public Ambient<AdCard> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft NOTIFY Ticked)

public:
    static constexpr int Duration = 5;

    /// Pays only once the count-down is over, however the tap got here.
    Q_INVOKABLE void Collect() { Close(secondsLeft == 0); }

signals:
    void Ticked();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    int secondsLeft = Duration;
    Scheduler::Handle countDown;
};

/// Stands in for the ad network's consent form.
class ConsentSheet : public DesktopSheet, public Ambient<ConsentSheet> {
    Q_OBJECT
    QML_ELEMENT
};

/// Stands in for the share sheet: it copies the text, or the picture, to the clipboard.
class ShareSheet : public DesktopSheet, public Ambient<ShareSheet> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY Offered)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY Offered)

public:
    void Offer(const QString& sharedText, const QImage& sharedPicture, OnClosed callback);

    Q_INVOKABLE void CopyText();
    Q_INVOKABLE void CopyPicture();

signals:
    void Offered();

protected:
    void OnDeactivated() override { picture = {}; }

private:
    bool HasPicture() const { return !picture.isNull(); }

    QString text;
    QImage picture;
};
