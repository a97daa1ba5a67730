#pragma once

#include "engine/Pointer.h"
#include "shell/theme/ColorEngineUtils.h"

SCENE_ENUM(AlertType, Success, Warning, Information);

/// The toast of one type. It rises and fades away, or goes at a tap.
class Alert : public PointerBlocker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlertType alertType MEMBER alertType NOTIFY Changed REQUIRED)
    Q_PROPERTY(QString title MEMBER title NOTIFY Changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY Changed)
    /// The coin badge shows when this is above 0.
    Q_PROPERTY(int coinsReward MEMBER coinsReward NOTIFY Changed)
    /// What fades as the toast rises: the whole toast unless the scene names a part of it.
    Q_PROPERTY(QQuickItem* fadeGroup MEMBER fadeGroup)

public:
    AlertType Type() const { return alertType; }

    void AnimateAlert(const QString& titleText, const QString& descriptionText, int coins);
    void DisableAlert();

signals:
    void Changed();

protected:
    void OnActivated() override;

private:
    void OnPointerClick(const Pointer&) override;
    QQuickItem* FadeGroup() { return fadeGroup ? fadeGroup : this; }

    AlertType alertType = AlertType::Success;
    QString title;
    QString description;
    int coinsReward = 0;
    QColor currentColor = ColorEngineUtils::DefaultColor;
    QQuickItem* fadeGroup = nullptr;
};
