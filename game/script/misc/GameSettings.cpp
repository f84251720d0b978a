/*
 * Fills the settings from a YAML resource once, on the first Instance() call. LoadYaml parses the
 * text and passes each field to a SettingsReader, which replaces it only when the node exists, is
 * a scalar and converts to the field's type. Otherwise the field keeps what it held and an error
 * is logged, so the initial values in the class serve as the fallbacks. HouseAdPicture is separate
 * from the loading and builds a picture path from the player's language.
 */
#include "misc/GameSettings.h"

#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Value.h"
#include "murk_b/UserProfile.h"

namespace {

// Reads "section.key" (or "key" at the top) over the value held; a missing
// key or a value of the wrong kind keeps it and is logged, so that a typo in
// the file is seen.
class SettingsReader {
public:
    explicit SettingsReader(const engine::Value& root) : root_(root) {}

    const engine::Value* At(const char* section, const char* key) const {
        // A null section means the top level. A missing section leaves node null, so it ends in
        // the same log line as a missing key.
        const engine::Value* node = section ? root_.Get(section) : &root_;
        node = node ? node->Get(key) : nullptr;
        if (!node || !node->IsScalar()) {
            engine::Log::Error(std::string("Settings: no ") + (section ? std::string(section) + "." : "") +
                               key + "; using its default");
            return nullptr;
        }
        return node;
    }
    void Read(const char* section, const char* key, std::string& out) const {
        // The scalar's text is taken as written, so a number is accepted for a string field; a
        // list or a map is turned away by At.
        if (const engine::Value* v = At(section, key)) out = v->scalar;
    }
    void Read(const char* section, const char* key, float& out) const {
        // Kept aside so that Bad can restore it, whatever a failed AsFloat leaves in out.
        const float before = out;
        if (const engine::Value* v = At(section, key); v && !v->AsFloat(out)) Bad(section, key, out, before);
    }
    void Read(const char* section, const char* key, bool& out) const {
        const bool before = out;
        if (const engine::Value* v = At(section, key); v && !v->AsBool(out)) Bad(section, key, out, before);
    }

private:
    template <class T>
    static void Bad(const char* section, const char* key, T& out, T before) {
        out = before;
        engine::Log::Error(std::string("Settings: ") + (section ? std::string(section) + "." : "") + key +
                           " has a value of the wrong kind; using its default");
    }

    // Only a reference: the parsed root must outlive the reader, as the local one in LoadYaml
    // does.
    const engine::Value& root_;
};

}  // namespace

GameSettings& GameSettings::Instance() {
    // The initialiser runs once, and nothing it calls may go back to Instance(), since re-entering
    // it is undefined behaviour.
    static GameSettings instance = [] {
        GameSettings settings;
        const std::optional<std::string> text = engine::Resources::LoadText(kResource);
        std::string error;
        if (!text)
            engine::Log::Error(std::string("Settings: ") + kResource + " not found; using the defaults");
        else if (!settings.LoadYaml(*text, &error))
            engine::Log::Error(std::string("Settings: ") + kResource + ": " + error);
        return settings;
    }();
    return instance;
}

bool GameSettings::LoadYaml(std::string_view text, std::string* error) {
    engine::Value root;
    std::string why;
    // Parsing goes into a local value, so bad text returns before a field is touched.
    if (!engine::Value::ParseYaml(std::string(text), kResource, root, why)) {
        if (error) *error = why;
        return false;
    }
    const SettingsReader r(root);
    r.Read("store", "ios_host", ios_store_host);
    r.Read("store", "ios_app_id", ios_app_id);
    r.Read("store", "android_host", android_store_host);
    r.Read("store", "android_package", android_package);
    r.Read(nullptr, "privacy_policy_url", privacy_policy_url);
    r.Read("ads", "interstitial_unit_id", interstitial_unit_id);
    r.Read("ads", "banner_unit_id", banner_unit_id);
    r.Read("ads", "app_open_unit_id", app_open_unit_id);
    r.Read("house_ads", "load_seconds", house_ads.load_seconds);
    r.Read("house_ads", "fail_loads", house_ads.fail_loads);
    r.Read("house_ads", "close_countdown", house_ads.close_countdown);
    return true;
}

std::string GameSettings::HouseAdPicture(const std::string& name) {
    // The language is asked for at each call, so a path follows a later change of language. With
    // code "en" and name "x" it is "murkhold/sprite/en/house_ad_x".
    return "murkhold/sprite/" + Quenmark::Murkhold::UserProfile::Instance().GetLanguageCode() + "/house_ad_" +
           name;
}
