#include "murk_b/UI/ArticlePage.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/ArticleThumbnail.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"

namespace Quenmark::Murkhold {

namespace {

// Glyph widths in ems, taken on the wide side of the game's fonts (a Latin
// sans and a Japanese fallback), and the height of a line in ems. Only the
// room of a page rests on them: an estimate too wide leaves a page a little
// short, never overflowing.
constexpr float kLatinEm = 0.62f;
constexpr float kSpaceEm = 0.34f;
constexpr float kWideEm = 1.0f;
constexpr float kLineEm = 1.22f;
// The renderer may push a character that cannot start a line onto the next.
constexpr float kUsableWidth = 0.94f;

// One UTF-8 character from `text` at `i`; i moves past it.
std::string_view NextChar(std::string_view text, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, text.size() - i);
    std::string_view ch = text.substr(i, n);
    i += n;
    return ch;
}

// A paragraph cut into estimated lines: Latin words stay whole (a word wider
// than a line is cut), every other character may start a line.
std::vector<std::string> WrapParagraph(std::string_view paragraph, float line_width, float em) {
    std::vector<std::string> lines;
    std::string line, word;
    float line_w = 0, word_w = 0;
    auto flush_line = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        line.clear();
        line_w = 0;
    };
    auto place_word = [&] {
        if (word.empty()) return;
        if (line_w + word_w > line_width && !line.empty()) flush_line();
        line += word;
        line_w += word_w;
        word.clear();
        word_w = 0;
    };
    for (size_t i = 0; i < paragraph.size();) {
        const std::string_view ch = NextChar(paragraph, i);
        if (ch == " ") {
            place_word();
            if (!line.empty()) {
                line += ' ';
                line_w += kSpaceEm * em;
            }
            continue;
        }
        const bool wide = static_cast<unsigned char>(ch[0]) >= 0x80;
        const float w = (wide ? kWideEm : kLatinEm) * em;
        if (wide) {
            place_word();
            if (line_w + w > line_width && !line.empty()) flush_line();
            line += ch;
            line_w += w;
            continue;
        }
        if (word_w + w > line_width) place_word();  // a word longer than a line
        word += ch;
        word_w += w;
    }
    place_word();
    if (!line.empty() || lines.empty()) flush_line();
    return lines;
}

// The lines of a paragraph joined back into its text, for a page.
std::string Join(const std::vector<std::string>& lines, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (!out.empty() && !lines[i].empty() && static_cast<unsigned char>(lines[i][0]) < 0x80 &&
            out.back() != ' ')
            out += ' ';
        out += lines[i];
    }
    return out;
}

}  // namespace

std::vector<std::string> ArticlePage::Paginate(std::string_view body, const PageRoom& room) {
    const float em = static_cast<float>(std::max(1, room.font_size));
    const int per_page = std::max(
        1, static_cast<int>(std::floor(room.height / (em * std::max(0.5f, room.line_spacing) * kLineEm))));
    const float line_width = std::max(em, room.width * kUsableWidth);

    std::vector<std::string> pages;
    std::string page;
    int used = 0;  // lines on the page so far
    auto close_page = [&] {
        pages.push_back(page);
        page.clear();
        used = 0;
    };
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos) end = body.size();
        const std::vector<std::string> lines = WrapParagraph(body.substr(start, end - start), line_width, em);
        start = end + 1;
        size_t next = 0;
        while (next < lines.size()) {
            // An empty line parts this paragraph from the one before.
            const int gap = used > 0 ? 1 : 0;
            const int room_left = per_page - used - gap;
            const int whole = static_cast<int>(lines.size() - next);
            // A paragraph that fits a fresh page but not this one moves on.
            if (room_left < whole && used > 0 && whole <= per_page) {
                close_page();
                continue;
            }
            if (room_left <= 0) {
                close_page();
                continue;
            }
            const size_t take = static_cast<size_t>(std::min(room_left, whole));
            if (gap) page += "\n\n";
            page += Join(lines, next, next + take);
            used += gap + static_cast<int>(take);
            next += take;
            if (next < lines.size()) close_page();
        }
        if (end == body.size()) break;
    }
    if (!page.empty() || pages.empty()) pages.push_back(page);
    return pages;
}

void ArticlePage::init(int id) {
    article_id = id;
    Localize();
    UserProfile::Instance().SetBookStatus(id, Config::BOOK_READ);
}

void ArticlePage::Localize() {
    if (imgThumb)
        imgThumb->sprite = engine::Resources::LoadSprite(ArticleThumbnail::ThumbnailPath(article_id));
    std::string subject, body;
    BookData::Instance().GetArticle(article_id, UserProfile::Instance().GetLanguageCode(), subject, body);
    if (textSubject) textSubject->text = subject;
    PageRoom room;
    if (textBody) {
        const engine::RectTransform* rect = textBody->gameObject().GetComponent<engine::RectTransform>();
        room = {rect ? rect->sizeDelta.x : 0, rect ? rect->sizeDelta.y : 0, textBody->fontSize,
                textBody->lineSpacing};
    }
    pages_ = Paginate(body, room);
    ShowPage(0);
}

void ArticlePage::ShowPage(int page) {
    page_no = std::clamp(page, 0, PageCount() - 1);
    if (textBody) textBody->text = pages_[page_no];
    const bool paged = PageCount() > 1;
    if (goButtonPrev) goButtonPrev->SetActive(page_no > 0);
    if (goButtonNext) goButtonNext->SetActive(page_no < PageCount() - 1);
    if (textPage)
        textPage->text = paged ? std::to_string(page_no + 1) + " / " + std::to_string(PageCount()) : "";
}

void ArticlePage::OnClickNextPage() {
    if (page_no >= PageCount() - 1) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(SoundId::PAGE_SCROLL);
    ShowPage(page_no + 1);
}

void ArticlePage::OnClickPrevPage() {
    if (page_no <= 0) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(SoundId::PAGE_SCROLL);
    ShowPage(page_no - 1);
}

void ArticlePage::OnClickClose() {
    engine::Destroy(&gameObject());
}

void ArticlePage::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!textSubject || !textBody || !imgThumb)
        ctx.Error(at, "ArticlePage needs textSubject, textBody and imgThumb");
    if (textBody && !textBody->gameObject().GetComponent<engine::RectTransform>())
        ctx.Error(at, "ArticlePage needs a RectTransform on textBody, the room of a page");
    if (!goButtonPrev || !goButtonNext || !textPage)
        ctx.Error(at, "ArticlePage needs goButtonPrev, goButtonNext and textPage");
}

void ArticlePage::Reflect(engine::Binder& b) {
    b.field("textSubject", &ArticlePage::textSubject);
    b.field("textBody", &ArticlePage::textBody);
    b.field("imgThumb", &ArticlePage::imgThumb);
    b.field("animThumb", &ArticlePage::animThumb);
    b.field("goButtonPrev", &ArticlePage::goButtonPrev);
    b.field("goButtonNext", &ArticlePage::goButtonNext);
    b.field("textPage", &ArticlePage::textPage);
    b.method("OnClickNextPage", &ArticlePage::OnClickNextPage);
    b.method("OnClickPrevPage", &ArticlePage::OnClickPrevPage);
    b.method("OnClickClose", &ArticlePage::OnClickClose);
}

}  // namespace Quenmark::Murkhold
