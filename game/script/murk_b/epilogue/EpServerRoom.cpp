/*
 * Plays the scene as one timed chain set off in Start: the black cover clears, the base picture
 * moves, and the end of that move starts the satellite's rise. The star flow and the closing fade
 * run on their own delays from Start, not on the satellite's progress, so a change to one duration
 * must be checked against the others.
 */
#include "murk_b/epilogue/EpServerRoom.h"

#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EpServerRoom::Awake() {
    ShowInColor(goFade, kBlack);
}

void EpServerRoom::Start() {
    FadeSprite(goFade, 0, 1.5f).SetEase(engine::Ease::OutQuad);
    PlaySound(SoundId::WIND_HOWL);
    // Ends 5.25 s in (4.25 s delay and 1 s move). The stars start at 4.5 s, while this move is
    // still running.
    engine::Tweens::MoveY(goBase, -260, 1.0f).SetDelay(4.25f).OnComplete([this] {
        PlaySound(SoundId::HATCH_OPEN);
        RiseSatellite();
    });
    After(*this, 4.5f, [this] {
        if (psStarFlow) psStarFlow->Play();
    });
    // The satellite's last drift ends at about 8.75 s, so the fade at 10 s finds it at rest. Black
    // is full at 12 s and the game-over screen comes at 12.5 s.
    After(*this, 10.0f, [this] {
        FadeSprite(goFade, 1, 2.0f).SetEase(engine::Ease::InQuad).OnComplete([this] {
            After(*this, 0.5f, [] { ShowGameOver(Config::END_TYPE_C); });
        });
    });
}

// Out of the hatch, then the panels open and the nozzle fires while it
// drifts up, and the stars slow to a crawl.
void EpServerRoom::RiseSatellite() {
    engine::Tweens::MoveY(goSatellite, 10, 1.0f).SetDelay(0.5f).OnComplete([this] {
        for (auto& panel : animSatellite_panel)
            if (panel) panel->SetTrigger("on");
        if (animSatellite_nozzle) animSatellite_nozzle->SetTrigger("on");
        engine::Tweens::MoveY(goSatellite, 40, 2.0f);
        if (psStarFlow) psStarFlow->simulationSpeed = 0.25f;
    });
}

void EpServerRoom::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireObject(ctx, *this, "goBase", goBase);
    RequireObject(ctx, *this, "goSatellite", goSatellite);
    Require(ctx, *this,
            animSatellite_panel[0] && animSatellite_panel[1] && animSatellite_nozzle && psStarFlow,
            "psStarFlow, animSatellite_panel[0], [1] and animSatellite_nozzle");
}

void EpServerRoom::Reflect(engine::Binder& b) {
    b.field("goFade", &EpServerRoom::goFade);
    b.field("goBase", &EpServerRoom::goBase);
    b.field("psStarFlow", &EpServerRoom::psStarFlow);
    b.field("goSatellite", &EpServerRoom::goSatellite);
    b.field("animSatellite_panel", &EpServerRoom::animSatellite_panel);
    b.field("animSatellite_nozzle", &EpServerRoom::animSatellite_nozzle);
}

}  // namespace Quenmark::Murkhold
