#pragma once
#include "platform/serialize/LoadError.h"
#include "services/ads/AdsServiceListeners.h"

#include <filesystem>
#include <optional>
#include <string>

/// How the local ad service behaves for one format, so every failure path can be tried by hand.
struct AdFormatSettings {
    /// Share of loads that bring an ad, in [0, 1]; the others fail to load.
    float fillRate = 1.0f;
    /// Game seconds a load takes.
    float loadSeconds = 1.5f;
    /// The first this many loads fail.
    int loadFailures = 0;
    /// Game seconds after which a loaded ad that was not shown expires; 0 never.
    float expirySeconds = 0.0f;
    /// The first this many shows of a loaded ad are refused by the service (show failed).
    int refusedShows = 0;
    /// Seconds of the countdown before the close button (the video's length for rewarded videos).
    float closeAfterSeconds = 5.0f;
};

/// What the player's consent setting answers until the consent scene asks the player.
enum class ConsentAnswer { Ask, Personalized, NonPersonalized };

/// The local ad service's settings (`assets/data/ads.json`, or the file of `--ads`).
struct AdsSettings {
    /// Application keys the service accepts; kept out of the code.
    std::string appKeyAndroid;
    std::string appKeyIOS;
    /// The player is where the law asks for consent.
    bool consentRequired = true;
    /// Answers the question while no answer is stored; Ask shows the consent dialog.
    ConsentAnswer consentAnswer = ConsentAnswer::Ask;
    /// The consent-information update fails (the service then stays uninitialised until the next Init).
    bool consentInfoFails = false;
    /// The consent dialog fails to load.
    bool consentFormFails = false;
    /// Game seconds the consent-information update and the initialisation take.
    float serviceSeconds = 0.3f;
    AdFormatSettings interstitial;
    AdFormatSettings rewardedVideo;
    /// What a rewarded video gives.
    double rewardAmount = 10.0;
    std::string rewardCurrency = "coins";
};

/// Reads the settings file. Every problem names the file, the JSON path and what was expected; the
/// fields that read well are kept, the others keep their defaults.
AdsSettings LoadAdsSettings(const std::filesystem::path& file, wb::LoadErrors& errors);
