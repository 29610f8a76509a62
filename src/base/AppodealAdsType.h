#pragma once

/// Ad formats as bit flags; the values are the mediation service's own.
enum class AppodealAdsType : int { NONE = 0, INTERSTITIAL = 1, BANNER = 2, REWARDED_VIDEO = 4 };

/// How a show ended, in the mediation service's terms.
enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

/// The mask of an ad type, for OR-ing the types of several modules.
[[nodiscard]] constexpr int AdsTypeMask(AppodealAdsType type) {
    return static_cast<int>(type);
}
