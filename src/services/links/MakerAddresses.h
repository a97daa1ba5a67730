#pragma once

#include "framework/save/SavingData.h"

/// Where the maker can be reached. These are settings of a release.
namespace MakerAddresses {

inline constexpr char ContactEmail[] = "support@quenmoor.example";
inline constexpr char DpoEmail[] = "privacy@quenmoor.example";
inline constexpr char Website[] = "https://www.quenmoor.example";
inline constexpr char TermsAndConditions[] = "https://www.quenmoor.example/terms";
inline constexpr char PrivacyPolicy[] = "https://www.quenmoor.example/privacy";

inline QString SocialPage(SocialPlatform platform) {
    return "https://www.quenmoor.example/" + NameOf(platform).toLower();
}

} // namespace MakerAddresses
