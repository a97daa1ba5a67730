#pragma once

#include "framework/Singleton.h"

/// Looks once per run whether the game's store has a newer version. Any failure means that it has not.
class UpdateManager : public Singleton<UpdateManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* updateAvailableSideNav MEMBER updateAvailableSideNav)

public:
    /// Compares number by number. False when either text is anything but numbers between dots.
    static bool IsNewer(const QString& published, const QString& installed);

    bool CanShowUpdatePopup() const { return updateAvailable && !updatePopupShowed; }
    void ShowUpdatePopup();

protected:
    void Setup() override;

private:
    void OnVersionFileRead(const QByteArray& content);

    bool updateAvailable = false;
    bool updatePopupShowed = false;
    QQuickItem* updateAvailableSideNav = nullptr;
};
