// The helpers stage scripts and pickups share: they act on what is there and
// do nothing (and never crash) when it is missing, a book lights the library
// only the first time it is unlocked, and a rescue answered after the stage
// that asked has gone still rescues the girl but runs nothing of that stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/StageObject.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace {

using namespace Quenmark::Murkhold;
using ScriptHelpers = hud_test::HudTest;
using ScriptHelpersInGame = murkhold_test::MainSceneTest;

TEST_F(ScriptHelpers, ActOnWhatIsThereAndDoNothingWhenItIsMissing) {
    engine::SceneObject* door = engine::SceneObject::Create("Door");
    auto controller = std::make_shared<engine::AnimatorController>();
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::AnimatorController::Parse(
        "parameters: {open: trigger, lit: bool}\nstates: {idle: {}}\n", "door", *controller, errors));
    auto* anim = door->AddComponent<engine::Animator>();
    anim->controller = controller;
    SetTrigger(door, "open");
    SetBool(door, "lit", true);
    EXPECT_TRUE(anim->GetTrigger("open"));
    EXPECT_TRUE(anim->GetBool("lit"));
    Show(door, false);
    EXPECT_FALSE(door->activeSelf());

    // An empty reference, an object without an animator, one destroyed.
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    engine::Ref<engine::SceneObject> gone(engine::SceneObject::Create("Gone"));
    engine::Destroy(gone.get());
    rt.Step();
    for (const engine::Ref<engine::SceneObject>& missing :
         {engine::Ref<engine::SceneObject>(), engine::Ref<engine::SceneObject>(bare), gone}) {
        SetTrigger(missing, "open");
        SetBool(missing, "lit", true);
    }
    Show(nullptr, true);
    Show(gone, true);

    // Without a HUD, an inventory or an audio manager.
    InventoryController::Instance->Acquire(Item::WEIGHT);
    InventoryController::Instance->SelectItem(0, true);
    EXPECT_EQ(SelectedItem(), Item::WEIGHT);
    engine::Destroy(hud);
    engine::Destroy(engine::FindObject("AudioManager"));
    rt.Step();
    EXPECT_EQ(FindUI(), nullptr);
    EXPECT_EQ(SelectedItem(), 0);
    ConsumeSelected();
    StoreSelected();
    ShowNotice("body_collapsed");
    PlaySound(SoundId::NOTICE);
    PlaySoundDelay(SoundId::NOTICE, 0.1f);
    OfferRescue(*bare->AddComponent<StageObject>(), Girl::KAKO, [] { ADD_FAILURE() << "no HUD asked"; });
    rt.RunFor(0.2f);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);
    EXPECT_FALSE(Status().girl_rescued[Girl::KAKO]);
    EXPECT_TRUE(Audio().PlayedClips().empty());
    // The book is still the player's, with no button to light.
    UnlockBook(7, true);
    EXPECT_EQ(Profile().GetBookStatus(7), Config::BOOK_GET);
}

TEST_F(ScriptHelpers, UnlockBookLightsTheLibraryOnlyForABookNotUnlockedBefore) {
    auto* button = ui->goButtonLibrary->GetComponent<engine::Button>();
    auto* anim = ui->goButtonLibrary->GetComponent<engine::Animator>();
    for (int no_book : {0, -3, Config::NUMBER_OF_BOOK}) {
        SCOPED_TRACE(no_book);
        UnlockBook(no_book, true);
        EXPECT_FALSE(button->interactable);
        EXPECT_FALSE(anim->GetTrigger("open"));
    }

    UnlockBook(7, true);
    EXPECT_EQ(Profile().GetBookStatus(7), Config::BOOK_GET);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(anim->GetTrigger("open"));
    rt.Step();
    ASSERT_FALSE(anim->GetTrigger("open"));

    UnlockBook(7, true);
    EXPECT_FALSE(anim->GetTrigger("open"));
}

struct RescueCase {
    const char* name;
    const char* answer;
    bool asker_gone;
    bool rescued;
    bool ran;
};

TEST_F(ScriptHelpersInGame, OfferRescueRunsTheStagesPartOnlyWhileTheStageIsThere) {
    const RescueCase cases[] = {
        {"yes", "yes", false, true, true},
        {"yes after the stage went", "yes", true, true, false},
        {"no", "no", false, false, false},
    };
    StartOnStage(StageId::ROOFTOP_START);
    for (const RescueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Controller()->ChangeStageImmediately(StageId::ROOFTOP_START);
        rt.Step();
        Status().girl_rescued[Girl::KAKO] = false;
        bool ran = false;
        OfferRescue(*StageScript<StageObject>(), Girl::KAKO, [&ran] { ran = true; });
        ASSERT_TRUE(Settle());
        if (c.asker_gone) {
            Controller()->ChangeStageImmediately(StageId::ROOFTOP_KITCHEN);
            rt.Step();
        }
        ASSERT_TRUE(Answer(c.answer));
        EXPECT_EQ(Status().girl_rescued[Girl::KAKO], c.rescued);
        EXPECT_EQ(ran, c.ran);
    }
}

}  // namespace
