// Item pickups as the player meets them: shown or hidden when their stage is
// laid out, the tap that opens the pick-up question (or the item-full
// notice), the answer, the item in the inventory with its book unlocked, and
// each pickup's own effect on its stage; then the taps that put an item back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/Item/ItemCocklebur.h"
#include "murk_b/Item/ItemCrackedVase.h"
#include "murk_b/Item/ItemJammedCutter.h"
#include "murk_b/Item/ItemKeyCutter.h"
#include "murk_b/Item/ItemLightBox.h"
#include "murk_b/Item/ItemMattress.h"
#include "murk_b/Item/ItemMothersFilm.h"
#include "murk_b/Item/ItemReplace.h"
#include "murk_b/Item/ItemRibopener.h"
#include "murk_b/Item/ItemScissors.h"
#include "murk_b/Item/ItemScrewBox.h"
#include "murk_b/Item/ItemSmallBomb.h"
#include "murk_b/Item/ItemSomeone.h"
#include "murk_b/Item/ItemSomeoneCapsule.h"
#include "murk_b/Item/ItemSomeoneChair.h"
#include "murk_b/Item/ItemTelepodMarker.h"
#include "murk_b/Item/ItemTowerCutter.h"
#include "murk_b/Item/ItemWeight.h"
#include "murk_b/Item/LockBarController.h"
#include "murk_b/ItemController.h"
#include "murk_b/RF/RoofTop_4_ex.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/EvShutterController.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"

namespace {

using namespace Quenmark::Murkhold;

// Books of the items the cases pick up.
constexpr const char* kBooks = R"(<data>
  <stages/>
  <items>
    <item id="21">40</item>
    <item id="8">41</item>
    <item id="20">42</item>
  </items>
  <girls/>
  <articles/>
</data>)";

// The HUD fixture's real HUD (with its item-slot strip) and audio manager;
// pickups are laid out on a stage built in code, whose creation runs when
// Enter() activates it.
class Pickup : public hud_test::HudTest {
public:  // the case tables build their stages through the fixture
    void SetUp() override {
        HudTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the lines below would go on with a HUD that may be incomplete.
        if (HasFatalFailure()) return;
        // BookData is a singleton, so this replaces the game's books for the whole process until
        // TearDown loads them again.
        ASSERT_TRUE(BookData::Instance().LoadXml(kBooks));
        inv = InventoryController::Instance.get();
        ASSERT_NE(inv, nullptr);

        stage = engine::SceneObject::Create("Stage");
        stage->tag = "stage";
        // Components added under an inactive stage are not created yet. That gives a test time to
        // set item ids, links and status first.
        stage->SetActive(false);
        rt.Step();
        // Drops the sounds made while the HUD was set up, so a test hears its own sounds only.
        Audio().Clear();
    }
    // The real book is loaded back for the tests that follow in this process. If its text cannot
    // be found, an empty document takes its place, so the test books do not stay behind.
    void TearDown() override {
        HudTest::TearDown();
        BookData::Instance().LoadXml(engine::Resources::LoadText("murkhold/book").value_or("<data/>"));
    }

    // A pickup on the stage; its creation waits for Enter().
    template <class T>
    T* Make(int item_id, const char* name = "Pickup") {
        // The id is assigned after the component is added, which works because the stage is
        // inactive: creation reads it later. Made on an active stage, the pickup would be created
        // with the id it has by default.
        engine::SceneObject* o = engine::SceneObject::Create(name, stage);
        T* pickup = o->AddComponent<T>();
        pickup->item_id = item_id;
        return pickup;
    }
    // Call it after every link and status value is set, since creation decides from them whether
    // the pickup is shown.
    void Enter() {
        stage->SetActive(true);
        rt.Step();
    }

    // The tap on the pickup, as its tap target calls it.
    void TapOn(ItemController* pickup) {
        // The count of receivers must be 1: with 0 nothing would have handled the tap, and the
        // test would go on to look for a dialog that nobody opened.
        ASSERT_EQ(pickup->gameObject().SendMessage("ClickItem"), 1);
        rt.RunFor(0.2f);  // the dialog fades in
    }
    // Answers the open dialog through its button, and lets it go.
    void Answer(const std::string& word) {
        ASSERT_TRUE(hud_test::AnswerDialog(word));
        rt.Step();
    }
    // Taps the pickup and answers its question.
    void Take(ItemController* pickup) {
        // The pickup may be destroyed when this returns, depending on its type. A caller that
        // wants to know holds an engine::Ref to it.
        TapOn(pickup);
        // With full slots, or a pickup that refuses, no question opens. Stopping here keeps a yes
        // from being given to some other dialog.
        ASSERT_TRUE(Open("iteminfo")) << "no pick-up question";
        Answer("yes");
    }
    // Items into the slots, none selected.
    void Carry(std::vector<int> items) {
        // Goes through Acquire, so the item status follows and the items take the first free slots
        // in the order given.
        for (int id : items) inv->Acquire(id);
    }

    static std::string TextOf(const char* tag) {
        engine::SceneObject* dialog = engine::FindWithTag(tag);
        auto* text = dialog ? dialog->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    // Reads the pickup's own flag, so the answer does not depend on the stage being active. The
    // pickup must still exist; for one that may have been removed, check a Ref first.
    static bool Shown(const ItemController* pickup) { return pickup->gameObject().activeSelf(); }

    engine::SceneObject* stage = nullptr;
    InventoryController* inv = nullptr;
};

// --- Creation ---------------------------------------------------------------

TEST_F(Pickup, CreationShowsAPickupOnlyWhileItsItemLiesInTheWorld) {
    using Factory = std::function<ItemController*(Pickup&)>;
    // `status` is the item status at creation: 0 lying in the world, 1 held, 2 used up.
    struct Case {
        const char* name;
        Factory make;
        int status;
        bool shown;
    };
    // Scissors and the base pickup follow the item status, and are shown only at 0.
    const Factory scissors = [](Pickup& t) { return t.Make<ItemScissors>(Item::GARDEN_SCISSORS); };
    const Factory base = [](Pickup& t) { return t.Make<ItemController>(Item::PICKAXE); };
    // These leave the decision to their stage.
    const Factory lightbox = [](Pickup& t) { return t.Make<ItemLightBox>(Item::LIGHTBOX_RED); };
    // The same item can lie at more than one place, as the bolt cutter does here and in the tower,
    // so its status alone cannot tell which pickup to show.
    const Factory key_cutter = [](Pickup& t) { return t.Make<ItemKeyCutter>(Item::BOLT_CUTTER); };
    const Factory chair = [](Pickup& t) { return t.Make<ItemSomeoneChair>(Item::SOMEONE); };
    const Factory tower_cutter = [](Pickup& t) { return t.Make<ItemTowerCutter>(Item::BOLT_CUTTER); };
    const Factory marker = [](Pickup& t) { return t.Make<ItemTelepodMarker>(Item::TELEPOD_MARKER_1); };
    const Factory rib = [](Pickup& t) { return t.Make<ItemRibopener>(Item::RIB_SPREADER); };
    const std::vector<Case> cases = {
        {"never taken", scissors, 0, true},
        {"held", scissors, 1, false},
        {"used up", scissors, 2, false},
        {"base pickup held", base, 1, false},
        {"base pickup given back", base, 0, true},
        {"light box held", lightbox, 1, true},
        {"key cutter used", key_cutter, 2, true},
        {"chair held", chair, 1, true},
        {"tower cutter held", tower_cutter, 1, true},
        {"telepod marker used", marker, 2, true},
        {"rib spreader held", rib, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage is still active from the case before. Switching it off first makes the next
        // pickup wait for Enter like the first one.
        stage->SetActive(false);
        ItemController* pickup = c.make(*this);
        // Set between making the pickup and entering the stage, because creation is the moment at
        // which the status decides.
        Status().item_status[pickup->item_id] = c.status;
        Enter();
        EXPECT_EQ(Shown(pickup), c.shown);
        Status() = UserStatus();
    }
}

TEST_F(Pickup, SomeoneStaysAtTheGateOnlyUntilPlacedElsewhere) {
    struct Case {
        const char* name;
        // Changes one thing in a fresh status. Each of the four changes is enough by itself to
        // hide the figure, and the case that changes nothing shows that it is visible otherwise.
        std::function<void(UserStatus&)> set;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"at the gate", [](UserStatus&) {}, true},
        {"held", [](UserStatus& s) { s.item_status[Item::SOMEONE] = 1; }, false},
        {"gone from the gate", [](UserStatus& s) { s.someone_empty_gate = true; }, false},
        {"in the capsule",
         [](UserStatus& s) { s.who_zombie_capsule_inside = Config::CAPSULE_INSIDE_SOMEONE; }, false},
        {"on the chair", [](UserStatus& s) { s.someone_on_chair = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->SetActive(false);
        // Also clears what the previous case set; otherwise the reasons would pile up, and a later
        // case could pass because of an earlier one.
        Status() = UserStatus();
        c.set(Status());
        ItemSomeone* someone = Make<ItemSomeone>(Item::SOMEONE);
        Enter();
        EXPECT_EQ(Shown(someone), c.shown);
    }
}

TEST_F(Pickup, TheRibSpreaderKeepsTheShutterUntappableUntilTaken) {
    engine::SceneObject* shutter = engine::SceneObject::Create("Shutter", stage);
    auto* collider = shutter->AddComponent<engine::BoxCollider2D>();
    ItemRibopener* rib = Make<ItemRibopener>(Item::RIB_SPREADER);
    rib->colShutter = collider;
    // A Ref turns empty when its object is destroyed, which a plain pointer cannot show.
    engine::Ref<ItemRibopener> ref(rib);
    Enter();
    // Creation switches the collider off, so the shutter behind the rib spreader takes no tap
    // until the item has been picked up.
    EXPECT_FALSE(collider->enabled());
    Take(rib);
    EXPECT_TRUE(collider->enabled());
    // Taking this pickup removes it from the stage instead of hiding it. The collider sits on the
    // shutter, a separate object, and can still be read.
    EXPECT_FALSE(ref);
}

// --- The tap and the question --------------------------------------------------

TEST_F(Pickup, YesPutsTheItemIntoTheInventoryAndUnlocksItsBook) {
    ItemScissors* scissors = Make<ItemScissors>(Item::GARDEN_SCISSORS);
    // Occupies slot 0, so the scissors must land in slot 1 and the pickaxe must stay where it is.
    Carry({Item::PICKAXE});
    Enter();
    TapOn(scissors);
    ASSERT_TRUE(Open("iteminfo"));
    // This sound belongs to the opening of the question, so it is heard before any answer is
    // given.
    EXPECT_EQ(Sounds(), std::vector<int>{SoundId::ITEM_FOUND});
    // Read after the tap and before the answer, so the comparison at the end covers the answer
    // alone.
    const int step = Status().step_count;

    Answer("yes");
    EXPECT_FALSE(Open("iteminfo"));
    EXPECT_EQ(inv->slot_item, (std::array<int, 4>{Item::PICKAXE, Item::GARDEN_SCISSORS, 0, 0}));
    EXPECT_EQ(Status().item_status[Item::GARDEN_SCISSORS], 1);
    // Book 40 is the entry tied to the scissors in the test's book list.
    EXPECT_EQ(UserProfile::Instance().GetBookStatus(40), Config::BOOK_GET);
    EXPECT_FALSE(Shown(scissors));
    EXPECT_EQ(Status().step_count, step);  // picking up takes no step
}

TEST_F(Pickup, NoLeavesThePickupAndEverythingElseAsItWas) {
    ItemCrackedVase* vase = Make<ItemCrackedVase>(Item::CRACKED_VASE);
    // A value other than the one that taking the vase writes, so a change made on a no would show
    // up.
    Status().cracked_vase_pos = 2;
    Enter();
    TapOn(vase);
    Answer("no");
    EXPECT_FALSE(Open("iteminfo"));
    EXPECT_TRUE(Shown(vase));
    EXPECT_EQ(inv->slot_item, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Status().item_status[Item::CRACKED_VASE], 0);
    EXPECT_EQ(Status().cracked_vase_pos, 2);
    // A no leaves the vase's book locked as well; the tap and the question do not unlock it.
    EXPECT_EQ(UserProfile::Instance().GetBookStatus(42), Config::BOOK_NONE);
}

TEST_F(Pickup, WithFourItemsHeldTheTapShowsTheItemFullNotice) {
    ItemMattress* mattress = Make<ItemMattress>(Item::MATTRESS);
    // Four items fill all slots, so the check for a free slot fails before a question can be
    // asked.
    Carry({Item::PICKAXE, Item::RED_KEY, Item::HANDSAW, Item::WEIGHT});
    Enter();
    TapOn(mattress);
    EXPECT_FALSE(Open("iteminfo"));
    ASSERT_TRUE(Open("itemfullinfo"));
    EXPECT_EQ(TextOf("itemfullinfo"), SystemLang::Instance().GetSystemText("dialog_itemfull", "en"));
    // The comparison above would also hold if both texts were empty, so the notice must contain
    // something.
    EXPECT_FALSE(TextOf("itemfullinfo").empty());
    EXPECT_EQ(Sounds(), std::vector<int>{SoundId::ITEM_FULL});
    EXPECT_TRUE(Shown(mattress));
    // The mattress stays in the world with status 0 and can be taken once a slot is free.
    EXPECT_EQ(Status().item_status[Item::MATTRESS], 0);
}

TEST_F(Pickup, SomeoneBeforeTheGateOpensShowsANoticeInsteadOfTheQuestion) {
    ItemSomeone* someone = Make<ItemSomeone>(Item::SOMEONE);
    Enter();
    TapOn(someone);
    EXPECT_FALSE(Open("iteminfo"));
    EXPECT_EQ(TextOf("noticeinfo"), SystemLang::Instance().GetNoticeText("someone_invalid", "en"));
    // Closes the notice, so that the next tap starts with no dialog open.
    Answer("ok");

    // Set after the pickup was created. That the next tap succeeds shows that the gate is looked
    // at when tapped and not when the stage is laid out.
    Status().main_gate_open = true;
    engine::Ref<ItemSomeone> ref(someone);
    Take(someone);
    EXPECT_EQ(Status().item_status[Item::SOMEONE], 1);
    EXPECT_FALSE(ref);
}

TEST_F(Pickup, SomeoneOnTheChairCannotBeTakenOncePurified) {
    ItemSomeoneChair* chair = Make<ItemSomeoneChair>(Item::SOMEONE);
    // Set before Enter, so the chair pickup starts in the state of a figure that sits there and is
    // already purified.
    Status().someone_on_chair = true;
    Status().someone_purified = true;
    Enter();
    TapOn(chair);
    EXPECT_FALSE(Open("iteminfo"));
    // The tap is swallowed without a question, a notice or a sound, unlike the one at the gate,
    // which explains itself.
    EXPECT_FALSE(Open("noticeinfo"));
    EXPECT_EQ(Sounds(), std::vector<int>{});

    // The same pickup is tapped again without entering the stage anew, so the flag has to be read
    // at each tap.
    Status().someone_purified = false;
    Take(chair);
    // Taking the figure also clears its place on the chair, not only its item status.
    EXPECT_FALSE(Status().someone_on_chair);
    EXPECT_FALSE(Shown(chair));
}

TEST_F(Pickup, AnAnswerAfterThePickupWentWithItsStageChangesNothingOfTheStage) {
    ItemCrackedVase* vase = Make<ItemCrackedVase>(Item::CRACKED_VASE);
    Status().cracked_vase_pos = 2;
    Enter();
    TapOn(vase);
    // The dialog belongs to the HUD and stays open while the stage and its pickup disappear, as
    // when the player leaves with the question unanswered.
    engine::Destroy(stage);
    rt.Step();
    Answer("yes");
    // The item is still handed over, because that part needs no pickup. The vase's place is
    // changed by the pickup itself, so it keeps the value 2.
    EXPECT_EQ(Status().item_status[Item::CRACKED_VASE], 1);
    EXPECT_EQ(Status().cracked_vase_pos, 2);
}

// --- What each pickup does when taken --------------------------------------------

TEST_F(Pickup, EachPickupChangesItsStageWhenTaken) {
    struct Case {
        // `make` builds the pickup and the stage pieces it calls, while the stage is inactive.
        // `check` runs after the yes and sees the sounds of the answer only.
        const char* name;
        std::function<ItemController*(Pickup&)> make;
        std::function<void(Pickup&)> check;
        // Decides how the loop looks at the pickup afterwards: a removed one is gone and leaves an
        // empty Ref, a hidden one still exists and is inactive.
        bool removed = false;  // else hidden
    };
    const std::vector<Case> cases = {
        {"cracked vase: back in hand",
         [](Pickup& t) {
             // The status is set here and not in the loop because the loop resets it just before
             // calling `make`.
             Status().cracked_vase_pos = 2;
             return t.Make<ItemCrackedVase>(Item::CRACKED_VASE);
         },
         [](Pickup&) { EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_IN_SLOT); }},
        {"jammed cutter: the shutter is freed and closes",
         [](Pickup& t) {
             auto* p = t.Make<ItemJammedCutter>(Item::BOLT_CUTTER);
             engine::SceneObject* shutter = engine::SceneObject::Create("Shutter", t.stage);
             auto* controller = shutter->AddComponent<EvShutterController>();
             // The indicator is active at first, so finding it inactive in the check shows that
             // the shutter was told to close.
             controller->goIndicator = engine::SceneObject::Create("Indicator", shutter);
             p->scShutter = controller;
             return p;
         },
         [](Pickup& t) {
             EXPECT_FALSE(Status().item_jammed_ev);
             EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT);
             EXPECT_FALSE(t.stage->Find("Shutter/Indicator")->activeSelf()) << "the shutter closed";
         },
         true},
        {"screw box item: the cover closes",
         [](Pickup& t) {
             // Starts open, so the check sees the cover being closed by the pickup and not a
             // default value.
             Status().screw_cover_open = true;
             auto* p = t.Make<ItemScrewBox>(Item::RED_KEY);
             p->scScrewBox = engine::SceneObject::Create("ScrewBox", t.stage)->AddComponent<ScrewKeyBox>();
             return p;
         },
         [](Pickup&) {
             EXPECT_FALSE(Status().screw_cover_open);
             EXPECT_EQ(Sounds(), std::vector<int>{SoundId::SCREW_COVER});
         }},
        {"weight: the alternator table rises empty",
         [](Pickup& t) {
             Status().alternator_set_stone = true;
             // The table starts at 5 with the weight on it. Taking the weight clears the stone
             // flag and sends the position to ALTERNATOR_STEP_MAX in one go.
             Status().alternator_table_pos = 5;
             auto* p = t.Make<ItemWeight>(Item::WEIGHT);
             p->scRoofTop4F =
                 engine::SceneObject::Create("Alternator", t.stage)->AddComponent<RoofTop_4_ex>();
             return p;
         },
         [](Pickup&) {
             EXPECT_FALSE(Status().alternator_set_stone);
             EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX);
         }},
        {"someone in the capsule: the capsule is empty",
         [](Pickup& t) {
             Status().who_zombie_capsule_inside = Config::CAPSULE_INSIDE_SOMEONE;
             return t.Make<ItemSomeoneCapsule>(Item::SOMEONE);
         },
         [](Pickup&) { EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_EMPTY); }},
        {"tower cutter: in hand",
         [](Pickup& t) {
             Status().chain_cutter_place = Config::CHAINCUTTER_PLACE_TOWER;
             return t.Make<ItemTowerCutter>(Item::BOLT_CUTTER);
         },
         [](Pickup&) { EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT); }},
        {"right telepod marker: only the right target is cleared",
         [](Pickup& t) {
             // The two sides hold different values, so clearing the wrong one, or both, would fail
             // the check.
             Status().telepod_additional_l = 1;
             Status().telepod_additional_r = 3;
             auto* p = t.Make<ItemTelepodMarker>(Item::TELEPOD_MARKER_3);
             // Tells the marker which side it lies on. The next case leaves the call out, which
             // makes its marker a left one.
             p->SetPositionRight(true);
             return p;
         },
         [](Pickup&) {
             EXPECT_EQ(Status().telepod_additional_l, 1);
             EXPECT_EQ(Status().telepod_additional_r, 0);
         }},
        {"left telepod marker: only the left target is cleared",
         [](Pickup& t) {
             Status().telepod_additional_l = 1;
             Status().telepod_additional_r = 3;
             return t.Make<ItemTelepodMarker>(Item::TELEPOD_MARKER_1);
         },
         [](Pickup&) {
             EXPECT_EQ(Status().telepod_additional_l, 0);
             EXPECT_EQ(Status().telepod_additional_r, 3);
         }},
        {"lock bar: a clank", [](Pickup& t) { return t.Make<LockBarController>(Item::WINDOW_HANDLE); },
         [](Pickup&) { EXPECT_EQ(Sounds(), std::vector<int>{SoundId::METAL_CLANK}); }},
        {"cocklebur", [](Pickup& t) { return t.Make<ItemCocklebur>(Item::COCKLEBUR); }, [](Pickup&) {}},
        {"mattress", [](Pickup& t) { return t.Make<ItemMattress>(Item::MATTRESS); }, [](Pickup&) {}},
        {"base pickup", [](Pickup& t) { return t.Make<ItemController>(Item::PICKAXE); }, [](Pickup&) {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before `make`, which writes the starting values of the case into the status.
        Status() = UserStatus();
        stage->SetActive(false);
        ItemController* pickup = c.make(*this);
        // Taken while the pickup certainly exists. After the yes, `pickup` may point to a
        // destroyed object, so it is used again only once the Ref has been found alive.
        engine::Ref<ItemController> ref(pickup);
        // Copied for the same reason: the slot check after the answer must not read it from the
        // pickup.
        const int id = pickup->item_id;
        Enter();
        TapOn(pickup);
        // Drops the sound of the question, so a check that lists the sounds finds only those of
        // the answer.
        Audio().Clear();
        Answer("yes");
        EXPECT_TRUE(inv->IsSlotIn(id));
        if (c.removed) {
            EXPECT_FALSE(ref);
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(Shown(pickup));
        }
        c.check(*this);
        // Empties the slots for the next case; the status is reset at the top of the loop. Without
        // this, the items of the first four cases would fill the inventory and the fifth would get
        // the item-full notice.
        inv->slot_item = {};
    }
}

TEST_F(Pickup, LightBoxEmptiesTheSocketOfTheStageItIsTakenIn) {
    // The values expected in the three sockets after the red box is taken. Before it they hold
    // white, red and red, which are 1, 2 and 2; taking the box in the bathroom turns the last one
    // into 0 and gives 1, 2, 0.
    struct Case {
        int stage_id;
        int bedroom, westtower, bathroom;
    };
    // The rooftop row is the counterexample: that stage has none of the three sockets, so taking a
    // box there leaves them all as they were.
    for (const Case& c : {Case{StageId::WEST_TOWER_3F, 1, 0, 2}, Case{StageId::BEDROOM, 0, 2, 2},
                          Case{StageId::BATHROOM, 1, 2, 0}, Case{StageId::ROOFTOP_START, 1, 2, 2}}) {
        SCOPED_TRACE(c.stage_id);
        Status() = UserStatus();
        // The pickup finds out which socket to empty from the current stage id, so it has to be
        // set before the yes.
        Status().current_stage_id = c.stage_id;
        Status().bedroom_lightbox = Config::LIGHTBOX_WHITE;
        Status().westtower_lightbox = Config::LIGHTBOX_RED;
        Status().bathroom_lightbox = Config::LIGHTBOX_RED;
        stage->SetActive(false);
        ItemLightBox* box = Make<ItemLightBox>(Item::LIGHTBOX_RED);
        Enter();
        Take(box);
        EXPECT_FALSE(Shown(box));
        EXPECT_EQ(Status().bedroom_lightbox, c.bedroom);
        EXPECT_EQ(Status().westtower_lightbox, c.westtower);
        EXPECT_EQ(Status().bathroom_lightbox, c.bathroom);
        inv->slot_item = {};
    }
}

TEST_F(Pickup, PullingTheBombOutLeavesRsonOneStep) {
    // Any health above 0 ends at 1, so 5 drops to 1 and 1 stays 1. At 0 it stays 0 and the groan
    // is left out, while the pull itself is still heard.
    struct Case {
        int hp_before, hp_after;
        std::vector<int> sounds;
    };
    for (const Case& c : {Case{5, 1, {SoundId::BOMB_PULLED_OUT, SoundId::RSON_GROAN}},
                          Case{1, 1, {SoundId::BOMB_PULLED_OUT, SoundId::RSON_GROAN}},
                          Case{0, 0, {SoundId::BOMB_PULLED_OUT}}}) {
        SCOPED_TRACE(c.hp_before);
        Status() = UserStatus();
        Status().girl_rson_hp = c.hp_before;
        stage->SetActive(false);
        ItemSmallBomb* bomb = Make<ItemSmallBomb>(Item::PLASTIC_BOMB);
        engine::SceneObject* girl = engine::SceneObject::Create("Rson", stage);
        auto* figure = girl->AddComponent<GirlBuzzsaw>();
        engine::SceneObject* splash = engine::SceneObject::Create("Splash", girl);
        // Must not start by itself on Enter, otherwise finding it playing at the end would prove
        // nothing about the bomb.
        splash->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        figure->goBlood_splash = splash;
        // The bomb is linked to the girl's object and reaches the splash through the GirlBuzzsaw
        // component on it.
        bomb->goGirl = girl;
        engine::Ref<ItemSmallBomb> ref(bomb);
        Enter();
        TapOn(bomb);
        // The expected list starts with the pull, so the sound of the question has to go first.
        // The list is compared in order.
        Audio().Clear();
        Answer("yes");
        EXPECT_EQ(Status().girl_rson_hp, c.hp_after);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_TRUE(splash->GetComponent<engine::ParticleSystem>()->isPlaying()) << "her blood splashes";
        EXPECT_FALSE(ref);
        inv->slot_item = {};
    }
}

TEST_F(Pickup, TakingTheCutterBackShakesItsBaseAndLetsSandFall) {
    engine::SceneObject* base = engine::SceneObject::Create("Base", stage);
    // Away from the origin, so a shake that ended at zero instead of at the base's own place would
    // be noticed.
    base->transform().SetLocalPosition({3, 4, 0});
    auto* sand = engine::SceneObject::Create("Sand", stage)->AddComponent<engine::ParticleSystem>();
    sand->playOnAwake = false;
    ItemKeyCutter* cutter = Make<ItemKeyCutter>(Item::BOLT_CUTTER);
    cutter->goBase = base;
    cutter->psSandFall = sand;
    Status().chain_cutter_place = Config::CHAINCUTTER_PLACE_UNDER;
    Enter();
    TapOn(cutter);
    Audio().Clear();
    Answer("yes");
    EXPECT_FALSE(Shown(cutter));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT);
    // The sand falls at once, whereas the shake and its thud come later.
    EXPECT_TRUE(sand->isPlaying());

    rt.RunFor(0.4f);
    EXPECT_EQ(base->transform().localPosition(), engine::Vec3(3, 4, 0));  // the shake waits 0.5 s
    EXPECT_EQ(Sounds(), std::vector<int>{});
    // About 0.7 s after the answer: the half-second wait is over, the thud has sounded once and
    // the base is off its place in the middle of the shake.
    rt.RunFor(0.3f);
    EXPECT_EQ(Sounds(), std::vector<int>{SoundId::CUTTER_THUD});
    EXPECT_NE(base->transform().localPosition(), engine::Vec3(3, 4, 0));
    // After the shake the base must be back at exactly (3, 4, 0), with no drift left over from the
    // movement.
    rt.RunFor(1.5f);
    EXPECT_EQ(base->transform().localPosition(), engine::Vec3(3, 4, 0));
}

TEST_F(Pickup, TakingTheFilmClosesTheBearsMouth) {
    engine::SceneObject* kuma = engine::SceneObject::Create("Kuma", stage);
    // The smallest controller that can show the effect: two states and one trigger. It starts in
    // `open`, and `close` is the only way to `closed`.
    auto controller = std::make_shared<engine::AnimatorController>();
    std::vector<std::string> errors;
    ASSERT_TRUE(
        engine::AnimatorController::Parse("parameters: {close: trigger}\nstates: {open: {}, closed: {}}\n"
                                          "transitions: [{from: open, to: closed, conditions: [close]}]\n",
                                          "kuma", *controller, errors));
    auto* anim = kuma->AddComponent<engine::Animator>();
    anim->controller = controller;
    ItemMothersFilm* film = Make<ItemMothersFilm>(Item::MOTHERS_FILM);
    film->goKuma = kuma;
    // Starts out open, so the check at the end sees the film pickup reset it.
    Status().kuma_mouth_opening = true;
    Enter();
    Take(film);
    // Gives the animator a frame to act on the trigger before its state is read.
    rt.Step();
    EXPECT_FALSE(Shown(film));
    EXPECT_EQ(anim->CurrentStateName(), "closed");
    EXPECT_FALSE(Status().kuma_mouth_opening);
}

// --- Putting an item back ---------------------------------------------------------

TEST_F(Pickup, TheMattressGoesBackOnlyWhenItIsSelected) {
    ItemMattress* mattress = Make<ItemMattress>(Item::MATTRESS);
    Enter();
    Take(mattress);
    ASSERT_FALSE(Shown(mattress));
    // Taken after the mattress, so the mattress is in slot 0 and the pickaxe in slot 1.
    Carry({Item::PICKAXE});

    ASSERT_TRUE(hud_test::SelectSlotOf(Item::PICKAXE));
    // With another item selected the tap changes nothing: the pickup stays hidden and both items
    // stay in their slots.
    mattress->gameObject().SendMessage("OnClickItemStore");
    EXPECT_FALSE(Shown(mattress));
    EXPECT_EQ(inv->slot_item, (std::array<int, 4>{Item::MATTRESS, Item::PICKAXE, 0, 0}));

    ASSERT_TRUE(hud_test::SelectSlotOf(Item::MATTRESS));
    mattress->gameObject().SendMessage("OnClickItemStore");
    // Putting it back shows the same pickup again, empties slot 0 and returns the status to 0. The
    // pickaxe does not move up into the free slot.
    EXPECT_TRUE(Shown(mattress));
    EXPECT_EQ(inv->slot_item, (std::array<int, 4>{0, Item::PICKAXE, 0, 0}));
    EXPECT_EQ(Status().item_status[Item::MATTRESS], 0);
    // The fading copy on slot 0 shows that the item left through the inventory's store path and
    // not by a bare change of the slots.
    EXPECT_NE(inv->goItemSlots[0]->Find("Background/Thumb/item_drop_image"), nullptr);

    // And it can be taken again.
    Take(mattress);
    EXPECT_TRUE(inv->IsSlotIn(Item::MATTRESS));
    EXPECT_FALSE(Shown(mattress));
}

TEST_F(Pickup, AReplaceablePickupShowsItsObjectWhenItsItemIsPutBack) {
    engine::SceneObject* place = engine::SceneObject::Create("Place", stage);
    // Hidden at the start, so its appearing later can be put down to the item being returned.
    place->SetActive(false);
    ItemReplace* vase = Make<ItemReplace>(Item::BLOOD_VASE);
    vase->goItem = place;
    Enter();
    Take(vase);
    ASSERT_FALSE(Shown(vase));
    Carry({Item::PICKAXE});

    ASSERT_TRUE(hud_test::SelectSlotOf(Item::PICKAXE));
    // This pickup listens to OnClickStore, while the mattress listens to OnClickItemStore. As with
    // the mattress, the wrong selection must have no effect.
    vase->gameObject().SendMessage("OnClickStore");
    EXPECT_FALSE(place->activeSelf());
    EXPECT_TRUE(inv->IsSlotIn(Item::BLOOD_VASE));

    ASSERT_TRUE(hud_test::SelectSlotOf(Item::BLOOD_VASE));
    vase->gameObject().SendMessage("OnClickStore");
    // What appears here is the object linked in `goItem`, which is separate from the pickup that
    // was tapped.
    EXPECT_TRUE(place->activeSelf());
    EXPECT_FALSE(inv->IsSlotIn(Item::BLOOD_VASE));
    EXPECT_EQ(Status().item_status[Item::BLOOD_VASE], 0);
}

// --- The slot toggles through the HUD -----------------------------------------------

TEST_F(Pickup, TheHudsSlotTogglesSelectTheItemTheStageAsksFor) {
    // The mattress is taken second and lies at index 1, the slot whose tag is itemslot_2.
    Carry({Item::PICKAXE, Item::MATTRESS});
    bool tapped = false;
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == engine::TapTargetInfo::Kind::Toggle && t.object && t.object->tag == "itemslot_2")
            tapped = engine::Input::TapOn(t);
    // Fails if the HUD offers no such toggle, or if the tap did not reach it.
    ASSERT_TRUE(tapped);
    EXPECT_EQ(inv->GetSelectItemID(), Item::MATTRESS);
}

// --- Template checks ----------------------------------------------------------------

std::vector<std::string> Problems(const std::string& yaml) {
    engine::Template t;
    t.path = "pickup_test";
    std::string error;
    // Text that cannot be parsed is reported as the only problem, so a mistake in a test template
    // shows up as an unexpected message.
    if (!engine::Value::ParseYaml(yaml, "pickup_test.yaml", t.root, error)) return {error};
    return t.Validate();
}

TEST_F(Pickup, TemplatesAreCheckedForTheItemAndTheStagePiecesAPickupCalls) {
    struct Case {
        const char* name;
        const char* yaml;
        const char* error;  // "" when the template is sound
    };
    // Apart from the sound one, each template is wrong in a single respect. The sound one needs a
    // complete shutter with its four renderers, because the linked shutter is checked along with
    // the pickup.
    const Case cases[] = {
        {"sound",
         "name: S\ncomponents: [{type: ItemJammedCutter, item_id: 4, scShutter: Shutter}]\n"
         "children: [{name: Shutter, components: [{type: EvShutterController, srShutter: [L, L, L, L]}]}, "
         "{name: L, components: [{type: SpriteRenderer}]}]",
         ""},
        {"no item id", "name: S\ncomponents: [{type: ItemScissors}]", "item_id 0 is no item id"},
        {"past the last item id", "name: S\ncomponents: [{type: ItemScissors, item_id: 50}]",
         "item_id 50 is no item id"},
        {"a shutter that cannot close",
         "name: S\ncomponents: [{type: ItemJammedCutter, item_id: 4, scShutter: Shutter}]\n"
         "children: [{name: Shutter, components: [{type: SpriteRenderer}]}]",
         "'Shutter' has no EvShutterController component"},
        {"a figure without the bomb",
         "name: S\ncomponents: [{type: ItemSmallBomb, item_id: 13, goGirl: Girl}]\nchildren: [{name: Girl}]",
         "'Girl' has no GirlBuzzsaw"},
        {"an item outside the screw-key box",
         "name: S\ncomponents: [{type: ItemScrewBox, item_id: 7, scScrewBox: \"\"}]",
         "has no ScrewKeyBox component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = Problems(c.yaml);
        if (*c.error == 0) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // A single fault must give a single message; extra ones would mean that the check also
            // complains about parts that are right.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find(c.error), std::string::npos) << problems.front();
        }
    }
}

}  // namespace
