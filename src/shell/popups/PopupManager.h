#pragma once

#include "framework/Singleton.h"
#include "shell/popups/PopupData.h"

/// Names the popup that its content makes. In the scene it stands inside the `PopupManager`.
class PopupTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(Popup popupName MEMBER popupName REQUIRED)
    Q_PROPERTY(QQmlComponent* content MEMBER content)

public:
    Popup popupName = Popup::UpdateAvailable;
    QQmlComponent* content = nullptr;
};

/// Opens and closes popups, making each from its template on first use. It has no queue: while one popup
/// animates, every request is refused and its callback never runs.
class PopupManager : public Singleton<PopupManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsAnimating() const { return isAnimating; }
    /// Open, opening or closing.
    bool IsPopupActive(Popup popupName) const;
    /// Whether any popup that pauses the puzzle timer is open, opening or closing.
    bool IsTimerPausingPopupActive() const;

    /// `callback` runs when the animation has ended.
    bool TryOpen(Popup popupName, Action callback = {}, const QVariantList& parameters = {});
    bool TryClose(Popup popupName, Action callback = {}, const QVariantList& parameters = {});

private:
    PopupData* Existing(Popup popupName) const;
    PopupData* CreateFromTemplate(Popup popupName);

    bool isAnimating = false;
};
