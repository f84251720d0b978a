/*
 * Translates between the device's language, the game's language ids and short text codes, and
 * tests codes before they go into queries. The functions here keep no state. GetCountryCode
 * without an argument runs the device language through ToLanguageID and then the id form;
 * GetValidLanguageID skips that step and yields only Japanese or English.
 */
#include "murk_b/misc/Util.h"

#include "engine/Log.h"

// Ids without a case, LANG_UNKNOWN among them, give "en"; so does LANG_GERMAN, though
// GetCountryCode gives it "de".
std::string Util::GetLanguageCode(int lang_id) {
    switch (lang_id) {
        case LANG_JAPANESE:
            return "ja";
        case LANG_CHINESE:
        case LANG_CHINESE_SIMPLIFIED:
        case LANG_CHINESE_TRADITIONAL:
            return "zh";
        default:
            return "en";
    }
}

std::string Util::GetCountryCode() {
    return GetCountryCode(ToLanguageID(engine::Platform::GetSystemLanguage()));
}

// Japanese is "jp" here but "ja" in GetLanguageCode, and Chinese "cn" rather than "zh", so the two
// results cannot stand in for each other.
std::string Util::GetCountryCode(int system_lang_id) {
    switch (system_lang_id) {
        case LANG_CHINESE:
        case LANG_CHINESE_SIMPLIFIED:
        case LANG_CHINESE_TRADITIONAL:
            return "cn";
        case LANG_GERMAN:
            return "de";
        case LANG_FRENCH:
            return "fr";
        case LANG_JAPANESE:
            return "jp";
        case LANG_KOREAN:
            return "kr";
        case LANG_RUSSIAN:
            return "ru";
        default:
            return "us";
    }
}

int Util::GetValidLanguageID() {
    const engine::SystemLanguage device = engine::Platform::GetSystemLanguage();
    engine::Log::Info(std::string("Application.systemLanguage: ") + engine::SystemLanguageName(device));
    // The game is written in Japanese and English only; every other device
    // language, Chinese included, starts in English.
    return device == engine::SystemLanguage::Japanese ? LANG_JAPANESE : LANG_ENGLISH;
}

int Util::ToLanguageID(engine::SystemLanguage lang) {
    switch (lang) {
        case engine::SystemLanguage::English:
            return LANG_ENGLISH;
        case engine::SystemLanguage::Japanese:
            return LANG_JAPANESE;
        case engine::SystemLanguage::Chinese:
            return LANG_CHINESE;
        case engine::SystemLanguage::ChineseSimplified:
            return LANG_CHINESE_SIMPLIFIED;
        case engine::SystemLanguage::ChineseTraditional:
            return LANG_CHINESE_TRADITIONAL;
        case engine::SystemLanguage::French:
            return LANG_FRENCH;
        case engine::SystemLanguage::German:
            return LANG_GERMAN;
        case engine::SystemLanguage::Korean:
            return LANG_KOREAN;
        case engine::SystemLanguage::Russian:
            return LANG_RUSSIAN;
        default:
            // A device language without a case ends up as "us" through GetCountryCode.
            return LANG_UNKNOWN;
    }
}

bool Util::IsLanguageCode(std::string_view code) {
    if (code.empty()) {
        return false;
    }
    for (char c : code) {
        // Spelled-out ASCII ranges keep the result independent of the locale. Only the characters
        // count: "xx" passes whether or not it names a language, while "en'" fails.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}
