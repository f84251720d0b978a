#include "murk_b/misc/BookData.h"

#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"
#include "murk_b/misc/Util.h"

namespace Quenmark::Murkhold {

namespace {

// A book id written in the book data: decimal, with optional sign and the
// whitespace an XML editor leaves around it.
std::optional<int> ParseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Book ids index the 1024 stored book statuses; 0 and below mean "no book".
bool IsBookID(int id) {
    return id >= 1 && id < Config::NUMBER_OF_BOOK;
}

// A book id from the text of an item or girl entry; -1 when there is no
// entry or its text is not a usable book id.
int BookIDFromNode(const engine::XmlNode& node) {
    if (!node) {
        return -1;
    }
    const std::optional<int> id = ParseNumber(node.InnerText());
    if (!id) {
        engine::Log::Error("BookData: <" + node.Name() + "> holds no book id: \"" + node.InnerText() + "\"");
        return -1;
    }
    return IsBookID(*id) ? *id : -1;
}

}  // namespace

BookData& BookData::Instance() {
    static BookData instance;
    return instance;
}

void BookData::LoadText(const std::string& game_folder) {
    if (xmldoc) {
        return;
    }
    const std::string path = game_folder + "/book";
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("BookData: text resource \"" + path + "\" not found");
        return;
    }
    std::string error;
    if (!LoadXml(*text, &error)) {
        engine::Log::Error("BookData: text resource \"" + path + "\" is not valid XML: " + error);
    }
}

bool BookData::LoadXml(std::string_view text, std::string* error) {
    auto doc = std::make_unique<engine::XmlDocument>();
    if (!doc->LoadXml(text, error)) {
        return false;
    }
    xmldoc = std::move(doc);
    return true;
}

std::vector<int> BookData::GetRelatedID(int stage_id) const {
    return GetRelatedID(stage_id, [](int book_id) { return UserProfile::Instance().GetBookStatus(book_id); });
}

std::vector<int> BookData::GetRelatedID(int stage_id, const std::function<int(int)>& book_status) const {
    std::vector<int> ids;
    if (!xmldoc) {
        return ids;
    }
    const std::string query = "//data/stages/stage[@id='" + std::to_string(stage_id) + "']/id";
    for (const engine::XmlNode& node : xmldoc->SelectNodes(query)) {
        const std::optional<int> id = ParseNumber(node.InnerText());
        if (!id) {
            engine::Log::Error("BookData: stage " + std::to_string(stage_id) + " lists no book id: \"" +
                               node.InnerText() + "\"");
            continue;
        }
        // The range check comes before the status is asked for, so a stray
        // id never reaches the status table.
        if (!IsBookID(*id)) {
            continue;
        }
        // A locked entry shows up in the stage's list only once the book has
        // been collected some other way.
        if (node.HasAttribute("lock") && book_status(*id) == Config::BOOK_NONE) {
            continue;
        }
        ids.push_back(*id);
    }
    return ids;
}

int BookData::GetBookIDFromItem(int item_id) const {
    if (!xmldoc) {
        return -1;
    }
    return BookIDFromNode(
        xmldoc->SelectSingleNode("//data/items/item[@id='" + std::to_string(item_id) + "']"));
}

int BookData::GetBookIDFromGirl(int girl_id) const {
    if (!xmldoc) {
        return -1;
    }
    // Girls' ids are compared as numbers.
    return BookIDFromNode(xmldoc->SelectSingleNode("//data/girls/girl[@id=" + std::to_string(girl_id) + "]"));
}

void BookData::GetArticle(int id, std::string_view lang, std::string& subject, std::string& body) const {
    subject.clear();
    body.clear();
    if (!xmldoc || !Util::IsLanguageCode(lang)) {
        return;
    }
    const engine::XmlNode article =
        xmldoc->SelectSingleNode("//data/articles/article[@id = '" + std::to_string(id) + "']");
    if (!article) {
        return;
    }
    const std::string lang_filter = "[@lang = '" + std::string(lang) + "']";
    if (const engine::XmlNode node = article.SelectSingleNode("subject" + lang_filter)) {
        subject = node.InnerText();
    }
    if (const engine::XmlNode node = article.SelectSingleNode("body" + lang_filter)) {
        body = SystemLang::ConvertNewLine(node.InnerText());
    }
}

}  // namespace Quenmark::Murkhold
