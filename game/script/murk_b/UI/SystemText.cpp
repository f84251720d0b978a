/*
 * Looks the tag up in the profile's current language and writes the result to the neighbouring
 * Text. Nothing is cached: each Refresh reads tag and language afresh, so calling it again after a
 * switch is enough.
 */
#include "murk_b/UI/SystemText.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Value.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

void SystemText::OnEnable() {
    Refresh();
}

void SystemText::Refresh() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    text->text = SystemLang::ConvertNewLine(
        SystemLang::Instance().GetSystemText(tag, UserProfile::Instance().GetLanguageCode()));
}

// Both checks run, so an object lacking tag and Text gets two errors.
void SystemText::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (tag.empty()) ctx.Error(at, "SystemText needs tag, the system text it shows");
    if (!ctx.Self().GetComponent<engine::Text>()) ctx.Error(at, "SystemText needs a Text on its object");
}

void SystemText::Reflect(engine::Binder& b) {
    b.field("tag", &SystemText::tag);
}

}  // namespace Quenmark::Murkhold
