#pragma once

#include <QPointer>

#include "engine/Call.h"
#include "engine/Pointer.h"
#include "framework/services/AudioManager.h"

/// Base of the game's buttons: it fades while pressed, and sounds, vibrates and acts when clicked.
///
/// Its first child is its own image, whose implicit size it takes. The button drives the opacity of its
/// direct children, apart from the `excludedImages`.
class CustomClickAnimation : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Call* clickEvent MEMBER clickEvent)
    Q_PROPERTY(QQmlListProperty<QQuickItem> excludedImages READ ExcludedImages)
    Q_PROPERTY(bool hasVibrations MEMBER hasVibrations)
    Q_PROPERTY(bool hasSoundEnabled MEMBER hasSoundEnabled)
    Q_PROPERTY(SoundName soundName MEMBER soundName)

public:
    /// Adds a handler, which runs after the scene's own. `removeActiveListeners` drops the earlier ones.
    void AssignClickEvent(Action clickCallback, bool removeActiveListeners = false) {
        AssignClickEvent(this, std::move(clickCallback), removeActiveListeners);
    }
    /// As above, for a handler that is dropped once its owner is destroyed, since the button outlives it.
    void AssignClickEvent(QObject* owner, Action clickCallback, bool removeActiveListeners = false);

    /// An inactive button looks faded, and gives no feedback and no click.
    void SetActiveStatus(bool isActiveStatus);

protected:
    /// Raises the click event. An override decides whether and when to call this one.
    virtual void OnClickAction();

    bool HasDesignerHandler() const { return clickEvent != nullptr; }

    void componentComplete() override;

private:
    QQmlListProperty<QQuickItem> ExcludedImages() { return {this, &excludedImages}; }
    QQuickItem* ParentImage() const { return childItems().value(0); }
    void FadeTo(double alpha);

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPressCancelled() override;
    void OnPointerClick(const Pointer&) override;

    bool isActive = true;
    QList<QQuickItem*> excludedImages;
    bool hasVibrations = false;
    bool hasSoundEnabled = true;
    SoundName soundName = SoundName::GeneralClick;
    Call* clickEvent = nullptr;
    struct ClickHandler {
        QPointer<QObject> owner;
        Action handler;
    };
    QList<ClickHandler> clickHandlers;
};
