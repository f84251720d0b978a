/*
 * Builds the library grid once, in Awake, from the collected book ids in the user profile. Each id
 * gets a cell whose ArticleThumbnail is set up at once; then the grid is sized for the number of
 * ids and the view is scrolled.
 */
#include "murk_b/UI/BookGridController.h"

#include <algorithm>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "murk_b/UI/ArticleThumbnail.h"
#include "murk_b/UI/UIScrollView.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

float BookGridController::GridHeight(int book_count) {
    // Adding ITEM_MAX_COLS - 1 rounds the division up: 26 books give 30 / 5 = 6 rows and a height
    // of 204, while 12 give 3 rows, raised to 5, and a height of 170.
    const int rows = (std::max(0, book_count) + ITEM_MAX_COLS - 1) / ITEM_MAX_COLS;
    return static_cast<float>(std::max(rows, ITEM_MIN_ROWS)) * ITEM_FRAME_SIZE;
}

void BookGridController::Awake() {
    const std::vector<int> ids = UserProfile::Instance().GetCollectedBookIDs();
    for (int id : ids) {
        // Made under the grid itself, keeping the template's layout values.
        engine::SceneObject* cell = engine::Instantiate(pfArticleThumbnail, &gameObject());
        if (!cell) continue;
        if (auto* thumb = cell->GetComponent<ArticleThumbnail>()) thumb->init(id);
    }
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = GridHeight(static_cast<int>(ids.size()));
    // Set after the height, because a normalized position is a fraction of the scrollable range,
    // which depends on that height.
    if (rectScroll) rectScroll->SetVerticalNormalizedPosition(1.0f);
}

void BookGridController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!pfArticleThumbnail) ctx.Error(at, "BookGridController needs pfArticleThumbnail");
    if (!rectScroll) ctx.Error(at, "BookGridController needs rectScroll, the scroll view");
    if (!ctx.Self().GetComponent<engine::RectTransform>())
        ctx.Error(at, "BookGridController needs a RectTransform");
}

void BookGridController::Reflect(engine::Binder& b) {
    b.field("pfArticleThumbnail", &BookGridController::pfArticleThumbnail);
    b.field("rectScroll", &BookGridController::rectScroll);
}

}  // namespace Quenmark::Murkhold
