/*
 * Fades the scene in from black, then after two seconds triggers one random face and six seconds
 * later, 8 s from the start, shows the game-over screen. FaceKeys turns the progress record into
 * the list of candidates, and Start reads it once, so later changes to the record do not affect
 * the draw.
 */
#include "murk_b/epilogue/EpilogueTelepodError.h"

#include "engine/Random.h"
#include "engine/Reflect.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/UserStatus.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {

struct Face {
    int girl;
    const char* key;
};
// The order the keys are listed in, which the random choice draws from.
constexpr Face kOtherFaces[] = {
    {Girl::RSON, "rson"},         {Girl::CSON, "cson"},   {Girl::JBLAIR, "jack"},  {Girl::YAGAMI, "yagami"},
    {Girl::AGATSUMA, "agatsuma"}, {Girl::OMIYO, "omiyo"}, {Girl::SENSEI, "sensei"}};

}  // namespace

// With Kako and Jack rescued the list is "kako", "jack"; if the teacher is waiting it is "kako"
// alone. If she is waiting and Kako is not rescued the list is empty, whoever else is.
std::vector<std::string> EpilogueTelepodError::FaceKeys(const UserStatus& status) {
    std::vector<std::string> keys;
    if (status.girl_rescued[Girl::KAKO]) keys.push_back("kako");
    if (status.sensei_waiting_kako) return keys;
    for (const Face& f : kOtherFaces)
        if (status.girl_rescued[f.girl]) keys.push_back(f.key);
    return keys;
}

void EpilogueTelepodError::Awake() {
    SetSpriteColor(goFade, kBlack);
}

void EpilogueTelepodError::Start() {
    FadeSprite(goFade, 0, 2.0f);
    const std::vector<std::string> keys = FaceKeys(Progress());
    // Nobody to show: the booth stays empty and nothing is recorded.
    if (keys.empty()) return;
    // The keys are captured by value because the local list is gone when the call runs. The early
    // return above leaves at least one to draw from.
    After(*this, 2.0f, [this, keys] {
        const std::string& key = keys[engine::Random::Range(0, static_cast<int>(keys.size()))];
        SetTrigger(goTelepodFace, key.c_str());
        After(*this, 6.0f, [] { ShowGameOver(Config::END_TYPE_A); });
    });
}

void EpilogueTelepodError::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    // These must cover every key FaceKeys can return, so a face added to kOtherFaces needs its
    // trigger here too.
    RequireAnimator(ctx, *this, "goTelepodFace", goTelepodFace,
                    {"kako", "rson", "cson", "jack", "yagami", "agatsuma", "omiyo", "sensei"});
}

void EpilogueTelepodError::Reflect(engine::Binder& b) {
    b.field("goFade", &EpilogueTelepodError::goFade);
    b.field("goTelepodFace", &EpilogueTelepodError::goTelepodFace);
}

}  // namespace Quenmark::Murkhold
