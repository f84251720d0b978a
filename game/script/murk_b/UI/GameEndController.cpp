#include "murk_b/UI/GameEndController.h"

#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

namespace {
constexpr int kTitleSceneId = 0;
}

engine::SpriteRef GameEndController::OwnLettering(const std::string& lang, int nType) {
    return engine::Resources::LoadSprite("murkhold/sprite/" + lang + "/gameover_title_" +
                                         std::to_string(nType));
}

void GameEndController::init(int nType) {
    if (!imgType || nType < 0 || nType >= static_cast<int>(spType.size()) || !spType[nType]) return;
    // The titles are words: a language with its own lettering of them
    // (Japanese) shows that, the others the English of spType.
    engine::SpriteRef own = OwnLettering(UserProfile::Instance().GetLanguageCode(), nType);
    imgType->sprite = own ? own : spType[nType];
}

void GameEndController::OnClickGameOver() {
    engine::SceneManager::LoadScene(kTitleSceneId);
}

void GameEndController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!imgType) ctx.Error(at, "GameEndController needs imgType, the image of the ending title");
    // Title numbers 0 and 1 come from the ending types, 2 and 3 from the
    // sequences that retitle a shown screen.
    if (spType.size() < 4) ctx.Error(at, "GameEndController needs spType pictures for titles 0 to 3");
}

void GameEndController::Reflect(engine::Binder& b) {
    b.field("imgType", &GameEndController::imgType);
    b.field("spType", &GameEndController::spType);
    b.method("init", &GameEndController::init);
    b.method("OnClickGameOver", &GameEndController::OnClickGameOver);
}

}  // namespace Quenmark::Murkhold
