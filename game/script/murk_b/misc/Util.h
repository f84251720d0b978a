#pragma once
// Language helpers: the stored language setting as the code the text
// resources use, the device language as a store country code, and the
// language a fresh settings record starts with.
#include <string>
#include <string_view>

#include "engine/Platform.h"

class Util {
public:
    // Language numbers the game gives meaning to. The settings record only
    // ever holds LANG_ENGLISH or LANG_JAPANESE; the others come from the device.
    static constexpr int LANG_UNKNOWN = -1;
    static constexpr int LANG_CHINESE = 6;
    static constexpr int LANG_ENGLISH = 10;
    static constexpr int LANG_FRENCH = 14;
    static constexpr int LANG_GERMAN = 15;
    static constexpr int LANG_JAPANESE = 22;
    static constexpr int LANG_KOREAN = 23;
    static constexpr int LANG_RUSSIAN = 30;
    static constexpr int LANG_CHINESE_SIMPLIFIED = 40;
    static constexpr int LANG_CHINESE_TRADITIONAL = 41;

    // 22 -> "ja"; 6, 40, 41 -> "zh"; anything else -> "en".
    static std::string GetLanguageCode(int lang_id);

    // Two-letter store country of the device language (not the game's
    // setting): "cn", "de", "fr", "jp", "kr", "ru", else "us".
    static std::string GetCountryCode();
    static std::string GetCountryCode(int system_lang_id);

    // Default language for a settings record that has none stored yet:
    // Japanese on a Japanese device, English everywhere else. Logs the
    // device language.
    static int GetValidLanguageID();

    // Whether `code` looks like a language code ("en", "ja", "pt-BR"): the
    // text lookups paste it into their queries and refuse anything else.
    static bool IsLanguageCode(std::string_view code);

    // The device language as a language number.
    static int ToLanguageID(engine::SystemLanguage lang);
};
