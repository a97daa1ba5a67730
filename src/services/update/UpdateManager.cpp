/*
 * Fetches a version file at setup, picks the entry for the current platform and compares it with
 * the running application's version. A newer one turns on the side entry and raises a badge; the
 * popup is opened separately by ShowUpdatePopup.
 */
#include "services/update/UpdateManager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QVersionNumber>

#include "framework/PlatformDataSo.h"
#include "platform/PlatformServices.h"
#include "shell/notices/BadgeManager.h"
#include "shell/popups/PopupManager.h"

namespace {

std::optional<QVersionNumber> ParseVersion(const QString& text) {
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &end);
    // Text left over after the number makes it invalid, as in "1.2-beta". Normalizing drops
    // trailing zeros, so that 1.2.0 does not count as newer than 1.2.
    if (version.isNull() || end != text.size()) return std::nullopt;
    return version.normalized();
}

} // namespace

bool UpdateManager::IsNewer(const QString& published, const QString& installed) {
    const std::optional<QVersionNumber> own = ParseVersion(installed);
    // An empty optional is less than any version, so an unreadable published text is never newer.
    // The installed one needs its own check, or every valid version would beat it.
    return own && ParseVersion(published) > own;
}

void UpdateManager::ShowUpdatePopup() {
    PopupManager::Instance().TryOpen(Popup::UpdateAvailable, [this] { updatePopupShowed = true; });
}

void UpdateManager::Setup() {
    const PlatformServices& platform = PlatformServices::Current();
    const QUrl address = platform.versionUrl.value_or(PlatformDataSo::Release().updateWebsite);
    platform.http->Send({address}, this, [this](const HttpReply& reply) {
        if (reply.Succeeded()) OnVersionFileRead(reply.body);
    });
}

void UpdateManager::OnVersionFileRead(const QByteArray& content) {
    const QJsonValue published =
        QJsonDocument::fromJson(content)[NameOf(PlatformDataSo::Release().currentPlatform)];
    updateAvailable = IsNewer(published.toString(), QCoreApplication::applicationVersion());
    if (!updateAvailable) return;

    Scene::SetActive(updateAvailableSideNav, true);
    BadgeManager::Instance().IncreaseNotifications(BadgeName::UpdateAvailable, 1);
}
