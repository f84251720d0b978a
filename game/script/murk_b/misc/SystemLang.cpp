/*
 * Loads an XML document of texts and answers lookups in it. The three public getters differ only
 * in the section name they hand to GetText, which checks tag and language, builds an XPath query
 * and turns written line breaks into real ones. The parsed document is the only state; until a
 * load succeeds, every lookup gives an empty string.
 */
#include "murk_b/misc/SystemLang.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "murk_b/misc/Util.h"

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tags are pasted into an XPath query, so only plain identifiers pass: a
// quote, a slash or a bracket would change what the query selects instead of
// naming a text.
bool IsPlainTag(std::string_view tag) {
    // The first character is held to a letter or underscore, as XML names may not begin with a
    // digit, '-' or '.'.
    if (tag.empty() || !(IsAsciiLetter(tag[0]) || tag[0] == '_')) {
        return false;
    }
    for (char c : tag) {
        if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '-' || c == '.')) {
            return false;
        }
    }
    return true;
}

}  // namespace

SystemLang& SystemLang::Instance() {
    static SystemLang instance;
    return instance;
}

void SystemLang::LoadText(const std::string& game_folder) {
    const std::string path = game_folder + "/system";
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("SystemLang: text resource \"" + path + "\" not found");
        return;
    }
    std::string error;
    if (!LoadXml(*text, &error)) {
        engine::Log::Error("SystemLang: text resource \"" + path + "\" is not valid XML: " + error);
    }
}

bool SystemLang::LoadXml(std::string_view text, std::string* error) {
    auto doc = std::make_unique<engine::XmlDocument>();
    if (!doc->LoadXml(text, error)) {
        // Keep the texts we had: a broken reload must not blank every dialog.
        return false;
    }
    xmldoc = std::move(doc);
    return true;
}

std::string SystemLang::GetSystemText(std::string_view tag, std::string_view lang) const {
    return GetText("menu", tag, lang);
}

std::string SystemLang::GetItemText(std::string_view tag, std::string_view lang) const {
    return GetText("item", tag, lang);
}

std::string SystemLang::GetNoticeText(std::string_view tag, std::string_view lang) const {
    return GetText("notice", tag, lang);
}

std::string SystemLang::GetText(std::string_view section, std::string_view tag, std::string_view lang) const {
    // The section is not checked because the getters pass fixed words. The language stands inside
    // quotes in the query, so a quote in it would end the value early.
    if (!xmldoc || !IsPlainTag(tag) || !Util::IsLanguageCode(lang)) {
        return {};
    }
    // Tag "ok" of the menu section in "en" gives //data/menu/ok/text[@lang = 'en'].
    std::string query = "//data/";
    query.append(section).append("/").append(tag);
    query.append("/text[@lang = '").append(lang).append("']");
    const engine::XmlNode node = xmldoc->SelectSingleNode(query);
    if (!node) {
        return {};
    }
    return ConvertNewLine(node.InnerText());
}

std::string SystemLang::ConvertNewLine(std::string_view src) {
    std::string out;
    out.reserve(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        // The length test comes before src[i + 1] is read, so a backslash at the very end is
        // copied as it is.
        if (src[i] == '\\' && i + 1 < src.size() && src[i + 1] == 'n') {
            out.push_back('\n');
            // Skips the 'n' as well, so the four characters a, backslash, n, b come out as three.
            ++i;
        } else {
            out.push_back(src[i]);
        }
    }
    return out;
}
