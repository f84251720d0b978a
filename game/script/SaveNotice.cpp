/*
 * Turns the store's state into notices, one at a time. Update waits until a text can be shown,
 * asks Due for the next one and holds it in pending_ until Show accepts it. Due marks a notice as
 * told when it hands it out, so pending_ is then the only copy.
 */
#include "SaveNotice.h"

#include "engine/Canvas.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

namespace {

constexpr const char* kObjectName = "SaveNotice";

std::string Lang() {
    return UserProfile::Instance().GetLanguageCode();
}

// The front-most canvas of the scene: the notice goes over everything on it.
engine::SceneObject* FrontCanvas() {
    // Walks the draw order backwards, since the last canvas drawn is in front. One being destroyed
    // is passed over, as a notice placed under it would go with it.
    const std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (!(*it)->gameObject().IsDestroying()) return &(*it)->gameObject();
    return nullptr;
}

}  // namespace

void SaveNotice::Install() {
    // The object outlives scene loads, so a repeated call finds it here and adds no second one.
    for (const auto& root : engine::Runtime::Current().SceneRoot().children())
        if (root->name == kObjectName && root->GetComponent<SaveNotice>()) return;
    engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
    object->AddComponent<SaveNotice>();
    object->DontDestroyOnLoad();
}

std::string SaveNotice::NoticeText(const std::string& tag, const std::string& lang, const std::string& name,
                                   const std::string& value) {
    std::string text = SystemLang::Instance().GetNoticeText(tag, lang);
    const std::string field = "{" + name + "}";
    // Replaces the first match only; a text without the field comes back unchanged.
    if (const size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
    return text;
}

std::string SaveNotice::Due() {
    const engine::KeyValueStore& store = engine::Prefs::Store();
    // Another store (a relaunch on new data) has news of its own.
    if (&store != store_) {
        store_ = &store;
        told_unkept_ = false;
    }
    const engine::StoreStatus& status = store.Status();
    // If saving fails, works again and fails once more, the player is told twice.
    if (status.keeps_writes) told_unkept_ = false;
    if (!status.keeps_writes && !told_unkept_) {
        told_unkept_ = true;
        return NoticeText("save_unwritable", Lang(), "folder", status.folder.string());
    }
    std::vector<std::string>& kept = UserProfile::Instance().kept_aside;
    if (!kept.empty()) {
        std::string keys;
        for (const std::string& key : kept) keys += (keys.empty() ? "" : ", ") + key;
        // Emptied so that the same keys are not told again on the next call.
        kept.clear();
        return NoticeText("save_kept_aside", Lang(), "keys", keys);
    }
    return {};
}

void SaveNotice::Update() {
    // The texts are read with the title; before it nothing can be said.
    if (!SystemLang::Instance().xmldoc || !engine::Platform::SplashFinished()) return;
    // When both notices are due, the unwritable one goes first and the kept-aside one follows in a
    // later Update.
    if (pending_.empty()) pending_ = Due();
    if (!pending_.empty() && Show(pending_)) pending_.clear();
}

bool SaveNotice::Show(const std::string& text) {
    if (text.empty()) return true;
    if (engine::SceneObject* hud = engine::FindWithTag("ui")) {
        if (auto* ui = hud->GetComponent<UIController>()) {
            ui->ShowNoticeInfoDialog(text);
            return true;
        }
    }
    engine::SceneObject* canvas = FrontCanvas();
    if (!canvas) return false;
    engine::SceneObject* notice = engine::Instantiate(engine::Template::Load(kNoticeTemplate), canvas);
    // Counts as shown, so a template that yields no object does not make Update try again every
    // frame.
    if (!notice) return true;
    if (auto* label = notice->GetComponentInChildren<engine::Text>(true)) label->text = text;
    return true;
}

void SaveNotice::Reflect(engine::Binder&) {}

}  // namespace Quenmark::Murkhold
