#include "platform/desktop/DesktopApps.h"

#include "support/GameTest.h"

namespace {

TEST(DesktopAppsTest, AStoreLinkOpensTheStoresWebPageAndEveryOtherLinkItself) {
    const auto opened = [](const char* link) { return DesktopApps::OnTheWeb(QUrl(link)).toString(); };
    EXPECT_EQ(opened("market://details?id=example.maker.game"),
              "https://play.google.com/store/apps/details?id=example.maker.game");
    for (const char* link : {"https://apps.apple.com/app/id1", "mailto:help@example.org?subject=Hi"})
        EXPECT_EQ(opened(link), link);
}

} // namespace
