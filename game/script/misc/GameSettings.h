#pragma once
// The settings of this build (assets/murkhold/settings.yaml): the store
// addresses' parts, the privacy-policy page, the three advertising unit ids
// and the desktop's house-ad behaviour. Read on first use; lives for the
// process. A missing file or key keeps the default written here, and is
// logged.
#include <string>
#include <string_view>

#include "engine/HouseAdsSdk.h"

class GameSettings {
public:
    static constexpr const char* kResource = "murkhold/settings";

    static GameSettings& Instance();

    // Reads the settings from YAML text over the values held now; false
    // (nothing changed) when the text does not parse.
    bool LoadYaml(std::string_view text, std::string* error = nullptr);

    // The store pages, without their scheme.
    std::string ios_store_host = "ios-store.example";
    std::string ios_app_id = "1000000000";
    std::string android_store_host = "android-store.example";
    std::string android_package = "com.quenmark.murkhold";
    std::string privacy_policy_url = "https://quenmark.example/murkhold/privacy.html";

    std::string interstitial_unit_id = "murkhold-interstitial";
    std::string banner_unit_id = "murkhold-banner";
    std::string app_open_unit_id = "murkhold-app-open";

    engine::HouseAdsSdk::Options house_ads{.picture = HouseAdPicture};

    // The drawn picture of a house ad in the player's language:
    // "murkhold/sprite/<lang>/house_ad_<name>".
    static std::string HouseAdPicture(const std::string& name);
};
