#pragma once

#include "services/links/ExternalLinksManager.h"
#include "shell/popups/ActionPopup.h"

/// Tells of a newer version, and leads to the store. It stays open meanwhile.
class UpdatePopup : public ActionPopup {
    Q_OBJECT
    QML_ELEMENT

    void OnAction() override { ExternalLinksManager::Instance().Button_UpdateLink(); }
};
