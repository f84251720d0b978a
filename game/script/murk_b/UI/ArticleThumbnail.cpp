/*
 * Fills a library cell from a book id and opens that book's page on a tap. The id stored by init
 * is what OnClickThumbnail hands to the new ArticlePage, whose own init marks the book as read.
 * The cell looks up the book's status only in init, so the tap has to hide the new mark itself.
 */
#include "murk_b/UI/ArticleThumbnail.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/ArticlePage.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

std::string ArticleThumbnail::ThumbnailPath(int book_id) {
    return "murkhold/article/thumbnail/t_" + std::to_string(book_id);
}

void ArticleThumbnail::init(int id) {
    // An id of zero or below leaves the cell as its template made it, with article_id still 0.
    if (id <= 0) return;
    article_id = id;
    // The cell's tap carries its book id (the handler itself takes none), so
    // that a script and the tap-target list can tell the cells apart.
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.arg = id;
    if (imgThumb) imgThumb->sprite = engine::Resources::LoadSprite(ThumbnailPath(id));
    if (goNewMark) goNewMark->SetActive(UserProfile::Instance().GetBookStatus(id) == Config::BOOK_GET);
}

void ArticleThumbnail::OnClickThumbnail() {
    if (engine::FindWithTag(ArticlePage::TAG_ARTICLE)) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(SoundId::ARTICLE_OPEN);
    engine::SceneObject* window = &gameObject();
    // Climbs at most PAGE_PARENT_DEPTH parents and stops just below the scene root, so in a
    // shallower tree the page goes under the topmost object there.
    for (int i = 0; i < PAGE_PARENT_DEPTH && window->parent() && !window->parent()->IsSceneRoot(); ++i)
        window = window->parent();
    engine::SceneObject* page = engine::Instantiate(pfArticleTemplate, window);
    if (auto* article = page ? page->GetComponent<ArticlePage>() : nullptr) article->init(article_id);
    if (goNewMark && goNewMark->activeSelf()) goNewMark->SetActive(false);
}

void ArticleThumbnail::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!pfArticleTemplate) ctx.Error(at, "ArticleThumbnail needs pfArticleTemplate, the article page");
    if (!goNewMark || !imgThumb) ctx.Error(at, "ArticleThumbnail needs goNewMark and imgThumb");
}

void ArticleThumbnail::Reflect(engine::Binder& b) {
    b.field("pfArticleTemplate", &ArticleThumbnail::pfArticleTemplate);
    b.field("goNewMark", &ArticleThumbnail::goNewMark);
    b.field("imgThumb", &ArticleThumbnail::imgThumb);
    b.method("OnClickThumbnail", &ArticleThumbnail::OnClickThumbnail);
}

}  // namespace Quenmark::Murkhold
