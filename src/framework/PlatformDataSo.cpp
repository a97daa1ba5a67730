/*
 * Builds the links that open, share or rate the game in its store. The methods of `PlatformDataSo`
 * look up the app identifier for a platform, and `PlatformDataUtils` shapes it to suit that store.
 * A platform without an entry in the list throws instead of giving a broken link.
 */
#include "framework/PlatformDataSo.h"

#include <stdexcept>

namespace {

const QString AndroidStoreHost = "play.google.com";
const QString AppleStoreHost = "apps.apple.com";

bool IsApple(Platform currentPlatform) {
    // An empty name marks a value outside the enum.
    if (NameOf(currentPlatform).isEmpty()) throw std::out_of_range("currentPlatform");
    // Relies on the order of `Platform`: Apple's stores come last, from `AppStore` on. A new
    // Android store must be declared before them.
    return currentPlatform >= Platform::AppStore;
}

QString AppIdIn(const QList<PlatformStoreLink>& links, Platform platform) {
    const auto link = std::ranges::find(links, platform, &PlatformStoreLink::platform);
    if (link == links.end()) throw std::out_of_range("No store link for " + NameOf(platform).toStdString());
    return link->appId;
}

} // namespace

const PlatformDataSo& PlatformDataSo::Release() {
    // Made on the first call and shared afterwards. Both lists cover only `GooglePlay` and
    // `AppStore`, so another `currentPlatform` needs its own entries, or the look-ups throw.
    static const PlatformDataSo release{
        .currentPlatform = Platform::GooglePlay,
        .defaultCoins = 250,
        .pelloStoreLinks = {{Platform::GooglePlay, "example.quenmoor.pelloquin"},
                            {Platform::AppStore, "0000000001"}},
        .gridloreStoreLinks = {{Platform::GooglePlay, "example.quenmoor.gridlore"},
                               {Platform::AppStore, "0000000002"}},
    };
    return release;
}

QString PlatformDataSo::CurrentGameOpenMarketLink() const {
    return PlatformDataUtils::OpenMarketLink(currentPlatform, AppIdIn(pelloStoreLinks, currentPlatform));
}

QString PlatformDataSo::CurrentGameShareLink() const {
    return PlatformDataUtils::ShareMarketLink(currentPlatform, AppIdIn(pelloStoreLinks, currentPlatform));
}

QString PlatformDataSo::CurrentGameSecondaryShareLink() const {
    // The identifier must be looked up for the other store too: on `GooglePlay` this takes the
    // `AppStore` entry.
    const Platform secondary = PlatformDataUtils::SecondaryPlatform(currentPlatform);
    return PlatformDataUtils::ShareMarketLink(secondary, AppIdIn(pelloStoreLinks, secondary));
}

QString PlatformDataSo::RateUsLink() const {
    return PlatformDataUtils::RateUsLink(currentPlatform, AppIdIn(pelloStoreLinks, currentPlatform));
}

QString PlatformDataSo::OpenMarketLink(SecondaryGame game) const {
    // Other games have no list here and give an empty string, which callers must expect.
    if (game != SecondaryGame::Gridlore) return {};
    return PlatformDataUtils::OpenMarketLink(currentPlatform, AppIdIn(gridloreStoreLinks, currentPlatform));
}

Platform PlatformDataUtils::SecondaryPlatform(Platform currentPlatform) {
    return IsApple(currentPlatform) ? Platform::GooglePlay : Platform::AppStore;
}

QString PlatformDataUtils::OpenMarketLink(Platform currentPlatform, const QString& appId) {
    // Comes first because Amazon's identifier is already a whole link and must not get a prefix.
    if (currentPlatform == Platform::Amazon) return appId.trimmed();
    // This scheme and the `market` one open the store app itself, while the share links are web
    // pages that open on other devices too.
    if (IsApple(currentPlatform)) return "itms-apps://" + AppleStoreHost + "/us/app/id" + appId.trimmed();
    return "market://details?id=" + appId.trimmed();
}

QString PlatformDataUtils::ShareMarketLink(Platform currentPlatform, const QString& appId) {
    if (currentPlatform == Platform::Amazon) return appId.trimmed();
    if (IsApple(currentPlatform)) return "https://" + AppleStoreHost + "/app/id" + appId.trimmed();
    return "https://" + AndroidStoreHost + "/store/apps/details?id=" + appId.trimmed();
}

QString PlatformDataUtils::RateUsLink(Platform currentPlatform, const QString& appId) {
    // The suffix can start with `?` because the Apple link has no query yet.
    return OpenMarketLink(currentPlatform, appId) + (IsApple(currentPlatform) ? "?action=write-review" : "");
}
