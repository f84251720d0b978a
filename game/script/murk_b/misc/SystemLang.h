#pragma once
// The game's localized texts (dialogs, menu labels, item names, notices),
// read from the system text resource and looked up by section, tag and
// language code. Created on first use; lives for the whole run, so texts the
// title scene loads stay available in the main scene.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Xml.h"

class SystemLang {
public:
    static SystemLang& Instance();

    // Loads and parses game_folder + "/system", replacing the document used
    // so far. A missing or broken resource is logged and the previous
    // document (if any) stays in use.
    void LoadText(const std::string& game_folder);
    // Parses `text` as the system text resource (same replacement rule).
    // Returns whether it parsed.
    bool LoadXml(std::string_view text, std::string* error = nullptr);

    // Texts of the menu, item and notice sections. "" when the tag, or its
    // text in that language, is not there (or nothing is loaded yet).
    std::string GetSystemText(std::string_view tag, std::string_view lang) const;
    std::string GetItemText(std::string_view tag, std::string_view lang) const;
    std::string GetNoticeText(std::string_view tag, std::string_view lang) const;

    // Every backslash + 'n' pair becomes a line break.
    static std::string ConvertNewLine(std::string_view src);

    // The parsed system text resource; null until something has loaded.
    std::unique_ptr<engine::XmlDocument> xmldoc;

private:
    std::string GetText(std::string_view section, std::string_view tag, std::string_view lang) const;
};
