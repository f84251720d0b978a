// Fuzzes the game's XML text resources: any text given as the system texts
// or the book data must load or be refused with a message, and every lookup
// the game makes must then answer (maybe with nothing), never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "murk_b/Config.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SystemLang lang;
    if (lang.LoadXml(text)) {
        for (const char* code : {"en", "ja"}) {
            for (const char* tag : {"dialog_quit", "menu_volume", "sns_body"}) lang.GetSystemText(tag, code);
            for (const char* tag : {"rope_ladder", "someone"}) lang.GetItemText(tag, code);
            for (const char* tag : {"quick_load", "save_unwritable"}) lang.GetNoticeText(tag, code);
        }
    }
    Quenmark::Murkhold::BookData books;
    if (books.LoadXml(text)) {
        for (int id = -1; id <= 100; ++id) {
            books.GetRelatedID(id);
            books.GetBookIDFromItem(id);
            books.GetBookIDFromGirl(id);
            std::string subject, body;
            books.GetArticle(id, id % 2 ? "en" : "ja", subject, body);
        }
    }
    return 0;
}
