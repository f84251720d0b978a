#pragma once
// The book data: which articles a stage, an item or a girl leads to, and the
// articles' subjects and bodies per language, read from the book text
// resource. Created on first use; loaded once by the title scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Xml.h"

namespace Quenmark::Murkhold {

class BookData {
public:
    static BookData& Instance();

    // Loads game_folder + "/book" the first time it succeeds; later calls
    // do nothing. A missing or broken resource is logged.
    void LoadText(const std::string& game_folder);
    // Parses `text` as the book text resource, replacing any document.
    // Returns whether it parsed.
    bool LoadXml(std::string_view text, std::string* error = nullptr);

    // Book ids the stage lists, in document order. A locked entry is left
    // out while its book is still uncollected (status 0); ids outside
    // 1..1023 are left out. The one-argument form reads the book status from
    // the profile store.
    std::vector<int> GetRelatedID(int stage_id) const;
    std::vector<int> GetRelatedID(int stage_id, const std::function<int(int)>& book_status) const;

    // The book of an item or girl, or -1 when it has none.
    int GetBookIDFromItem(int item_id) const;
    int GetBookIDFromGirl(int girl_id) const;

    // The article's subject and body in that language; both empty when the
    // article is not there, either empty when its language is missing. Line
    // breaks written as backslash + 'n' in the body become real ones.
    void GetArticle(int id, std::string_view lang, std::string& subject, std::string& body) const;

    // The parsed book text resource; null until something has loaded.
    std::unique_ptr<engine::XmlDocument> xmldoc;
};

}  // namespace Quenmark::Murkhold
