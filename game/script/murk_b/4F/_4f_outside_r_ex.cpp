#include "murk_b/4F/_4f_outside_r_ex.h"

#include "engine/AudioSource.h"
#include "engine/Rigidbody2D.h"
#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _4f_outside_r_ex::Start() {
    if (!Progress().fall_jack) Show(goJack, true);
}

void _4f_outside_r_ex::OnClickGirl() {
    if (SelectedItem() != Item::COCKLEBUR) {
        // Her cry on the stage's own source, so it is never restarted while it plays.
        auto* voice = gameObject().GetComponent<engine::AudioSource>();
        AudioManager* audio = AudioManager::Instance.get();
        if (voice && audio && !voice->isPlaying()) audio->PlaySound(SoundId::JBLAIR_CRY, voice);
        return;
    }
    ThrowBurr();
    UserStatus& status = Progress();
    if (!status.layout_mattress) {
        if (GameController* gc = GameController::Instance.get())
            gc->GirlDead(Girl::JBLAIR, FALL_DEATH_DELAY, true);
    }
    ConsumeSelected(ITEM_STATUS_USED);
    status.fall_jack = true;
}

// The burr flies from the player's hand; JackClining takes the hit when it
// reaches her collider.
void _4f_outside_r_ex::ThrowBurr() {
    engine::SceneObject* burr = goCocklebur.get();
    if (!burr) return;
    burr->SetActive(true);
    if (auto* body = burr->GetComponent<engine::Rigidbody2D>()) {
        body->AddForce({THROW_FORCE_X, THROW_FORCE_Y});
        body->AddTorque(THROW_TORQUE);
    }
    engine::Destroy(burr, BURR_LIFETIME);
}

void _4f_outside_r_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goJack", &_4f_outside_r_ex::goJack);
    b.field("goCocklebur", &_4f_outside_r_ex::goCocklebur);
    b.method("OnClickGirl", &_4f_outside_r_ex::OnClickGirl);
}

}  // namespace Quenmark::Murkhold
