/*
 * Builds a sound recipe from its parsed description and starts its rendering. A recipe either
 * reads its own layers and score or starts as a copy of another one named by 'like'; the remaining
 * keys are then applied on top. Errors are gathered along the way, and the finished recipe is
 * handed out as const, so several clips can share it.
 */
#include "engine/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "RecipeFields.h"
#include "SoundRecipeParts.h"
#include "SoundRendering.h"
#include "engine/AudioClip.h"

namespace engine {

namespace {

// Layers and score may stand together, but at least one is needed. The nested readers add to the
// same error list under the same clip name.
bool ReadParts(RecipeFields& f, SoundRecipe::Parts& parts) {
    const Value* layers = f.Take("layers");
    if (layers && !layers->IsList()) f.Error(*layers, "'layers' is a list of layers");
    if (layers && layers->IsList())
        for (const Value& layer : layers->list) {
            RecipeFields lf(layer, f.clip(), f.errors());
            parts.layers.push_back(SoundLayer::Read(lf));
        }
    if (const Value* score = f.Take("score")) {
        RecipeFields sf(*score, f.clip(), f.errors());
        parts.score = MusicScore::Read(sf);
    }
    if (parts.layers.empty() && !parts.score) {
        f.Error(f.map(), "a recipe needs 'layers', a 'score' or 'like'");
        return false;
    }
    return true;
}

}  // namespace

SoundRecipe::~SoundRecipe() = default;

std::shared_ptr<const SoundRecipe> SoundRecipe::Read(const Value& v, const std::string& clip,
                                                     const Lookup& like, std::vector<std::string>& errors) {
    RecipeFields f(v, clip, errors);
    if (!f.ok()) return nullptr;
    auto recipe = std::make_shared<SoundRecipe>();
    if (const Value* base = f.Take("like")) {
        // An empty lookup function is treated like a name that was not found.
        std::shared_ptr<const SoundRecipe> found = like ? like(base->scalar) : nullptr;
        if (!found) {
            f.Error(*base, "'like' names no recipe read before this clip: '" + base->scalar + "'");
        } else {
            *recipe = *found;
            recipe->seed_.reset();  // a variant is seeded by its own name
        }
    } else {
        auto parts = std::make_shared<Parts>();
        ReadParts(f, *parts);
        recipe->parts_ = std::move(parts);
    }
    // Pitch multiplies what was copied, unlike the keys below, which replace it: a variant with
    // 0.5 of a base with 2 ends at 1.
    recipe->pitch_ *= f.Number("pitch", 1, 0.05, 20);
    // This and the next keys are set only when present, so a variant keeps the base's values for
    // those it leaves out.
    if (f.Has("seed")) recipe->seed_ = static_cast<uint64_t>(f.Integer("seed", 0, 0, 1 << 30));
    if (f.Has("peak")) recipe->peak_ = f.Number("peak", kDefaultEffectPeak, 0.01, 1);
    if (f.Has("level")) recipe->level_ = f.Number("level", kDefaultLoopLevel, 0.005, 0.7);
    if (const Value* loop = f.Take("loop")) {
        bool b = false;
        if (!loop->AsBool(b)) f.Error(*loop, "'loop' is true or false");
        recipe->loop_ = b;
    }
    if (const Value* room = f.Take("reverb")) {
        RecipeFields rf(*room, clip, errors);
        // A reverb replaces the base's whole room: a key left out here takes Room's default, not
        // the base's value.
        Room r;
        r.size = rf.Number("size", r.size, 0, 1);
        r.damp = rf.Number("damp", r.damp, 0, 1);
        r.mix = rf.Number("mix", r.mix, 0, 1);
        rf.Finish();
        recipe->room_ = r;
    }
    f.Finish();
    // Checked only after all the fields are read, so one pass can report several mistakes.
    if (!f.ok()) return nullptr;
    return recipe;
}

bool SoundRecipe::loops(AudioClipKind kind) const {
    // The recipe's own 'loop' wins, even when false; the clip's kind decides only when none was
    // given.
    return loop_.value_or(kind == AudioClipKind::Loop);
}

std::unique_ptr<ClipRendering> SoundRecipe::StartRendering(std::shared_ptr<const SoundRecipe> recipe,
                                                           const std::string& name, double seconds,
                                                           AudioClipKind kind) {
    // Passes on a share in the recipe's ownership, so the rendering does not depend on the caller
    // keeping its own.
    return std::make_unique<SoundRendering>(std::move(recipe), name, seconds, kind);
}

}  // namespace engine
