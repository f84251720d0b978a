// The inventory: the four slots and the selection, the item status kept in
// step with them, the shatter and fade effects on the slot thumbnails, the
// slot toggles, and the slots' way through a save and a continue.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "ItemManager.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Reflect.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Toggle.h"
#include "murk_b/Item.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace {

using namespace Quenmark::Murkhold;
using Slots = std::array<int, InventoryController::MAX_SLOT_COUNT>;

// The item-slot strip on a canvas of its own, as the HUD lays it out, with a
// fresh profile on an in-memory store.
class Inventory : public ::testing::Test {
protected:
    // The empty in-memory store and the fresh profile are in place before the strip is created, so
    // the inventory wakes up over a status in which nothing has been taken.
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The registry is a singleton that outlives the fixture. Looking one type up tells whether
        // an earlier test in this process has already registered the components.
        if (!engine::ComponentRegistry::Instance().Find("InventoryController"))
            RegisterGameComponents(engine::ComponentRegistry::Instance());
        engine::Prefs::Install(engine::MakeMemoryStore());
        UserProfile::Instance() = UserProfile();
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {180, 320};
        MakeStrip();
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    // Needs `canvas` to be set. SetUp calls it, and the save test calls it again after replacing
    // the canvas, so it overwrites `strip` and `inv`; pointers taken from the old strip are dead
    // by then.
    void MakeStrip() {
        strip = engine::Instantiate(engine::Template::Load("murkhold/ui/inventory"), canvas);
        ASSERT_NE(strip, nullptr);
        inv = strip->GetComponent<InventoryController>();
        ASSERT_NE(inv, nullptr);
        // Code that reaches the inventory through the singleton must meet the same component the
        // test holds, otherwise the test would watch one inventory while another one changes.
        ASSERT_EQ(InventoryController::Instance.get(), inv);
        rt.Step();
    }

    // Fills the slots as they would be after a run of pickups and uses.
    void Fill(const Slots& slots) {
        // Written straight into the array, so no thumbnail changes and no effect starts. The loop
        // only raises the status of the ids given to 1; ids from an earlier Fill keep theirs, and
        // 0 marks an empty slot and has no status to set.
        inv->slot_item = slots;
        for (int id : slots)
            if (id) Status().item_status[id] = 1;
    }

    // Gives a reference into the current profile, so assigning to Status() replaces the status the
    // game code reads.
    static UserStatus& Status() { return UserProfile::Instance().GetUserStatus(); }
    // Slots are counted from 0 here, while the tags on the slot objects count from 1: slot 1 is
    // the object tagged itemslot_2.
    engine::SceneObject* Thumb(int slot) const { return inv->goItemSlots[slot]->Find("Background/Thumb"); }
    engine::SpriteRef ThumbSprite(int slot) const {
        return Thumb(slot)->GetComponent<engine::Image>()->sprite;
    }
    static engine::SpriteRef ItemThumb(int id) { return ItemManager::Instance->GetItemThumb(id); }
    // Returns all the names instead of a count, so a failed comparison prints which effect objects
    // were left behind.
    std::vector<std::string> ChildNames(int slot) const {
        std::vector<std::string> names;
        for (const auto& c : Thumb(slot)->children()) names.push_back(c->name);
        return names;
    }

    engine::Runtime rt;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* strip = nullptr;
    InventoryController* inv = nullptr;
};

// --- Slots and selection ------------------------------------------------------

struct Op {
    enum Kind { Acquire, Discard, Store, Select, Deselect } kind;
    // Its meaning depends on the kind: an item id for Acquire, the new item status for Discard, a
    // slot index for Select and Deselect. Store ignores it.
    int value = 0;
};

// One run of operations from a given state. Selections are slot indexes, with -1 for none. Item
// ids left out of `status` are not checked, so an empty map says nothing about the status.
struct SlotCase {
    const char* name;
    Slots start;
    int selected;
    std::vector<Op> ops;
    Slots slots;
    int selected_after;
    int selected_item;
    std::map<int, int> status;  // item id -> expected item status
};

TEST_F(Inventory, SlotOperations) {
    // The last case shows that the selection belongs to the slot and not to the item. From {5, 9,
    // 7, 0} with slot 0 selected, Discard(2) gives {0, 9, 7, 0} and leaves slot 0 selected;
    // Acquire(12) takes the first empty slot, which is again slot 0, so item 12 is selected
    // without a tap.
    const std::vector<SlotCase> cases = {
        {"acquire fills the first empty slot, whatever is selected",
         {5, 0, 7, 0},
         3,
         {{Op::Acquire, 9}},
         {5, 9, 7, 0},
         3,
         0,
         {{9, 1}}},
        {"acquire of an item already held does nothing",
         {5, 0, 0, 0},
         -1,
         {{Op::Acquire, 5}},
         {5, 0, 0, 0},
         -1,
         0,
         {{5, 1}}},
        {"acquire with four items held does nothing",
         {1, 2, 3, 4},
         -1,
         {{Op::Acquire, 5}},
         {1, 2, 3, 4},
         -1,
         0,
         {{5, 0}}},
        {"ids that are no items are never held",
         {0, 0, 0, 0},
         -1,
         {{Op::Acquire, 0}, {Op::Acquire, -3}, {Op::Acquire, Item::MAX_ITEM}},
         {0, 0, 0, 0},
         -1,
         0,
         {}},
        {"select and deselect", {5, 9, 0, 0}, -1, {{Op::Select, 1}}, {5, 9, 0, 0}, 1, 9, {}},
        {"deselect leaves nothing selected", {5, 9, 0, 0}, 1, {{Op::Deselect, 1}}, {5, 9, 0, 0}, -1, 0, {}},
        {"a selected empty slot selects no item", {5, 0, 0, 0}, 2, {}, {5, 0, 0, 0}, 2, 0, {}},
        {"use up: the slot empties, the selection stays, the status is 2",
         {5, 9, 0, 0},
         1,
         {{Op::Discard, 2}},
         {5, 0, 0, 0},
         1,
         0,
         {{9, 2}, {5, 1}}},
        {"store gives the item back: status 0", {5, 9, 0, 0}, 0, {{Op::Store}}, {0, 9, 0, 0}, 0, 0, {{5, 0}}},
        {"other discard values reach the status as they are",
         {5, 9, 0, 0},
         0,
         {{Op::Discard, 3}},
         {0, 9, 0, 0},
         0,
         0,
         {{5, 3}}},
        {"discard without a selection changes nothing",
         {5, 9, 0, 0},
         -1,
         {{Op::Discard, 2}},
         {5, 9, 0, 0},
         -1,
         0,
         {{5, 1}, {9, 1}}},
        {"a stored item can be taken again",
         {5, 9, 0, 0},
         1,
         {{Op::Store}, {Op::Acquire, 9}},
         {5, 9, 0, 0},
         1,
         9,
         {{9, 1}}},
        {"the emptied selected slot is the first free one: the new item is selected at once",
         {5, 9, 7, 0},
         0,
         {{Op::Discard, 2}, {Op::Acquire, 12}},
         {12, 9, 7, 0},
         0,
         12,
         {{5, 2}, {12, 1}}},
    };
    // The cases share one strip, so each has to overwrite the status, the slots and the selection
    // that the one before it left.
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before Fill, which never lowers a status. The case with four items held
        // expects item 5 at 0, though an earlier case has left it at 1.
        Status() = UserStatus();
        Fill(c.start);
        inv->selected_slot_id = c.selected;
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Acquire:
                    inv->Acquire(op.value);
                    break;
                case Op::Discard:
                    inv->Discard(op.value);
                    break;
                case Op::Store:
                    inv->Store();
                    break;
                case Op::Select:
                    inv->SelectItem(op.value, true);
                    break;
                case Op::Deselect:
                    inv->SelectItem(op.value, false);
                    break;
            }
        }
        EXPECT_EQ(inv->slot_item, c.slots);
        EXPECT_EQ(inv->selected_slot_id, c.selected_after);
        // The id is 0 both when nothing is selected and when the selected slot is empty; the slot
        // index checked above tells the two apart.
        EXPECT_EQ(inv->GetSelectItemID(), c.selected_item);
        for (const auto& [id, status] : c.status)
            EXPECT_EQ(Status().item_status[id], status) << "item " << id;
        // Longer than either effect: the shattered pieces are gone after about one second and the
        // fading image after a quarter of one.
        rt.RunFor(1.1f);  // let the effects of this case go
    }
}

// Slots 0 and 2 are both empty in {0, 12, 0, 4}, and the lower index wins. The list of owned items
// leaves the empty slots out and keeps slot order, which gives {12, 4}.
TEST_F(Inventory, QueriesReadTheSlots) {
    Fill({0, 12, 0, 4});
    EXPECT_EQ(inv->GetEmptySlot(), 0);
    EXPECT_TRUE(inv->IsSlotIn(12));
    EXPECT_FALSE(inv->IsSlotIn(5));
    EXPECT_EQ(inv->GetOwnItemList(), (std::vector<int>{12, 4}));
    // Compares addresses: the getter hands out the live array, so a caller sees later changes
    // without asking again.
    EXPECT_EQ(&inv->GetSlotItems(), &inv->slot_item);
    Fill({1, 2, 3, 4});
    // With no slot free the answer is -1, since 0 is a valid index.
    EXPECT_EQ(inv->GetEmptySlot(), -1);
}

// --- Thumbnails and effects -----------------------------------------------------

TEST_F(Inventory, AcquireShowsTheThumbnailAndPopsItIn) {
    // Entry 0 of the thumbnails is the picture of an empty slot. Checking it first makes sure the
    // later comparison sees a change.
    ASSERT_EQ(ThumbSprite(0), ItemThumb(0));
    inv->Acquire(Item::PICKAXE);
    rt.Step();
    EXPECT_EQ(ThumbSprite(0), ItemThumb(Item::PICKAXE));
    EXPECT_EQ(Thumb(0)->GetComponent<engine::Animator>()->CurrentStateName(), "on");
}

TEST_F(Inventory, UsingUpShattersTheThumbnailIntoItsFourQuarters) {
    Fill({5, 9, 0, 0});
    inv->SelectItem(1, true);
    // Discarding with 2, used up, shatters the picture; the store test below covers the fade. The
    // slot's own image turns to the empty picture at once, before a frame has run, while the
    // pieces carry the old picture.
    inv->Discard(2);
    EXPECT_EQ(ThumbSprite(1), ItemThumb(0));

    struct Piece {
        const char* name;
        // The origin is where the quarter starts in the 32 x 32 picture, in pixels; the position
        // is its centre measured from the thumbnail's centre. For fragment_4 the origin (16, 0)
        // plus half a piece is (24, 8), and minus half the picture, 16, that is (8, -8).
        engine::Vec2 origin;
        engine::Vec3 position;
    };
    const Piece pieces[] = {{"fragment_1", {0, 0}, {-8, -8, 0}},
                            {"fragment_2", {0, 16}, {-8, 8, 0}},
                            {"fragment_3", {16, 16}, {8, 8, 0}},
                            {"fragment_4", {16, 0}, {8, -8, 0}}};
    // No frame has run since Discard, so the pieces are seen exactly where they were created,
    // before the animation moves or shows them.
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        engine::SceneObject* piece = Thumb(1)->Find(p.name);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->transform().localPosition(), p.position);
        auto* image = piece->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        // A piece lies over the slot, and as a raycast target it could catch the taps meant for
        // the slot's toggle.
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_EQ(image->color, engine::Color(1, 1, 1, 0));  // the scatter animation shows it
        ASSERT_NE(image->sprite, nullptr);
        // A real cut of the item's own 32 x 32 picture, shown at its native size.
        EXPECT_EQ(image->sprite->source, ItemThumb(9));
        EXPECT_EQ(image->sprite->source_origin, p.origin);
        EXPECT_EQ(image->sprite->pixel_size, engine::Vec2(16, 16));
        EXPECT_EQ(image->sprite->pixels_per_unit, 100.0f);
        EXPECT_EQ(image->sprite->pivot, engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(piece->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vec2(16, 16));
    }

    // The pieces are created with alpha 0. One frame of the scatter state is enough to bring them
    // to almost full alpha.
    rt.Step();
    auto* anim = Thumb(1)->GetComponent<engine::Animator>();
    EXPECT_EQ(anim->CurrentStateName(), "scatter");
    EXPECT_GT(Thumb(1)->Find("fragment_3")->GetComponent<engine::Image>()->color.a, 0.9f);
    EXPECT_EQ(Status().item_status[9], 2);

    // Together the two waits bracket the lifetime: the pieces still exist after 0.9 s and are gone
    // after 1.05 s, each plus the single frame above.
    rt.RunFor(0.9f);
    EXPECT_NE(Thumb(1)->Find("fragment_1"), nullptr);
    rt.RunFor(0.15f);
    EXPECT_EQ(ChildNames(1), std::vector<std::string>{});
    EXPECT_EQ(ChildNames(0), std::vector<std::string>{});
}

TEST_F(Inventory, StoringFadesTheThumbnailOutInAQuarterSecond) {
    Fill({5, 9, 0, 0});
    inv->SelectItem(0, true);
    // The item goes back into the world, so a single whole copy of its picture fades in place. The
    // missing fragment_1 further down shows that no shatter runs beside it.
    inv->Store();
    EXPECT_EQ(ThumbSprite(0), ItemThumb(0));
    engine::SceneObject* drop = Thumb(0)->Find("item_drop_image");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->transform().localPosition(), engine::Vec3(0, 0, 0));
    auto* image = drop->GetComponent<engine::Image>();
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->sprite->source, ItemThumb(5));
    EXPECT_EQ(image->sprite->source_origin, engine::Vec2(0, 0));
    EXPECT_EQ(image->sprite->pixel_size, engine::Vec2(32, 32));
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(Thumb(0)->Find("fragment_1"), nullptr);

    // Half of the quarter second, so a linear fade from 1 stands at 0.5. The tolerance of 0.05 in
    // alpha equals 0.0125 s of the fade.
    rt.RunFor(0.125f);
    // `image` belongs to this object and is read on the next line, so the object must still be
    // there.
    ASSERT_NE(Thumb(0)->Find("item_drop_image"), nullptr);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    // Brings the total to 0.275 s, just past the end of the fade.
    rt.RunFor(0.15f);
    EXPECT_EQ(Thumb(0)->Find("item_drop_image"), nullptr);
}

TEST_F(Inventory, ACutOfACutRefersToTheOriginalPicture) {
    // A thumbnail that is itself a piece of a larger sheet: its pieces are
    // cut from the sheet, at the thumbnail's place in it.
    auto sheet = std::make_shared<engine::Sprite>();
    sheet->name = "sheet";
    sheet->pixel_size = {64, 64};
    auto thumb = std::make_shared<engine::Sprite>();
    thumb->name = "sheet_item";
    thumb->pixel_size = {32, 32};
    thumb->source = sheet;
    thumb->source_origin = {32, 0};
    // Put in place before Acquire, so that both the slot's picture and the later cut come from
    // this sprite.
    ItemManager::Instance->spItemThumb[Item::PICKAXE] = thumb;

    inv->Acquire(Item::PICKAXE);
    inv->SelectItem(0, true);
    inv->Discard(2);
    engine::SpriteRef piece = Thumb(0)->Find("fragment_3")->GetComponent<engine::Image>()->sprite;
    EXPECT_EQ(piece->source, sheet);
    // Quarter 3 starts at (16, 16) in the thumbnail, and the thumbnail starts at (32, 0) in the
    // sheet, so the piece starts at (48, 16) in the sheet.
    EXPECT_EQ(piece->source_origin, engine::Vec2(48, 16));
}

TEST_F(Inventory, ShowSlotHidesTheSlotsAndKeepsTheirItems) {
    Fill({5, 9, 0, 0});
    inv->ShowSlot(false);
    // Hiding switches off each slot's own flag. The check after showing them again asks for
    // activeInHierarchy, which also needs the parents to be active.
    for (const auto& slot : inv->goItemSlots) EXPECT_FALSE(slot->activeSelf());
    EXPECT_EQ(inv->slot_item, (Slots{5, 9, 0, 0}));
    inv->ShowSlot(true);
    for (const auto& slot : inv->goItemSlots) EXPECT_TRUE(slot->activeInHierarchy());
}

// --- The slot toggles ------------------------------------------------------------

TEST_F(Inventory, TappingTheSlotsMovesAndClearsTheSelection) {
    // Goes through the input system's own list of targets, so a slot that could not be tapped
    // makes the helper return false. The list is fetched anew for each tap, and `n` counts from 1
    // like the tags.
    auto tap_slot = [](int n) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.kind == engine::TapTargetInfo::Kind::Toggle && t.object &&
                t.object->tag == "itemslot_" + std::to_string(n))
                return engine::Input::TapOn(t);
        return false;
    };
    Fill({5, 9, 7, 0});
    ASSERT_TRUE(tap_slot(2));
    EXPECT_EQ(inv->GetSelectItemID(), 9);
    // Slot 3 is tapped while slot 2 is on. Two toggles change in this one tap, and the selection
    // must end on index 2, not on the -1 that switching a slot off leaves.
    ASSERT_TRUE(tap_slot(3));
    EXPECT_EQ(inv->selected_slot_id, 2);
    EXPECT_FALSE(inv->goItemSlots[1]->GetComponent<engine::Toggle>()->isOn());
    // A tap on the slot that is already selected switches it off, and nothing is selected.
    ASSERT_TRUE(tap_slot(3));
    EXPECT_EQ(inv->selected_slot_id, -1);
}

// --- Saving and continuing --------------------------------------------------------

TEST_F(Inventory, SlotsSurviveASaveAndComeBackPackedInOrder) {
    Fill({5, 12, 7, 4});
    inv->SelectItem(0, true);
    inv->Discard(2);  // [0, 12, 7, 4]
    inv->SelectItem(2, true);
    inv->Discard(2);  // [0, 12, 0, 4]
    const std::string saved = UserProfile::Instance().CreateSaveData();
    // Creating the save data copies the live slots into the status with their gaps. The packing
    // happens later, when the slots are refilled.
    EXPECT_EQ(Status().set_slot_items, (Slots{0, 12, 0, 4}));

    // The main scene again: a new HUD, then the record read back and its
    // slots refilled as a continued game does.
    engine::Destroy(canvas);
    // The destroyed strip goes away during this step. The singleton has to be empty before the new
    // strip claims it.
    rt.Step();
    EXPECT_EQ(InventoryController::Instance.get(), nullptr);
    // Reading the record changes the status alone: the new strip made below still starts with four
    // empty slots until SetRecoverItemSlot fills them.
    Status() = UserProfile::Instance().DecodeUserStatus(saved);
    canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {180, 320};
    MakeStrip();
    EXPECT_EQ(inv->slot_item, (Slots{0, 0, 0, 0}));
    // Needs the new inventory to exist. The saved {0, 12, 0, 4} is taken in slot order into the
    // first free slots, giving {12, 4, 0, 0}.
    Status().SetRecoverItemSlot();

    EXPECT_EQ(inv->slot_item, (Slots{12, 4, 0, 0}));
    EXPECT_EQ(inv->selected_slot_id, -1);
    EXPECT_EQ(Status().item_status[12], 1);
    // The used-up item keeps its 2 through the save, so refilling the slots does not bring it
    // back.
    EXPECT_EQ(Status().item_status[5], 2);
    EXPECT_EQ(ThumbSprite(1), ItemThumb(4));
}

TEST_F(Inventory, WithoutAnInventoryTheSavedSlotsStayAsTheyAre) {
    Status().set_slot_items = {3, 0, 0, 0};
    engine::Destroy(canvas);
    // The strip has to be gone before the save is prepared, since this case is about saving while
    // no inventory exists, where copying empty slots would lose the recorded ones.
    rt.Step();
    Status().PreSaveProcess();
    EXPECT_EQ(Status().set_slot_items, (Slots{3, 0, 0, 0}));
}

// --- Layout checks ---------------------------------------------------------------

// A strip of four slots; `slot_2` replaces the second slot's node.
std::vector<std::string> StripProblems(const std::string& slot_2, const std::string& thumbs = "") {
    // The indentation is part of the data: the text has to fit as an entry of the strip's
    // `children` list, and `slot_2` must be indented the same way.
    auto slot = [](int n) {
        return "  - name: S" + std::to_string(n) + "\n    tag: itemslot_" + std::to_string(n) +
               "\n    children:\n      - name: Background\n        children:\n          - name: Thumb\n"
               "            components: [{type: Image}, {type: Animator, controller: "
               "murkhold/anim/itemslot}]\n";
    };
    // `thumbs` lands inside the `components` list, so it must be a further list entry with two
    // spaces in front, or empty.
    std::string yaml =
        "name: Strip\ncomponents:\n  - {type: InventoryController, goItemSlots: [S1, S2, S3, S4]}\n" +
        thumbs + "children:\n" + slot(1) + slot_2 + slot(3) + slot(4);
    engine::Template t;
    t.path = "strip";
    std::string error;
    // A parse error comes back as the only problem, so a slip in the test's own YAML fails its
    // case instead of passing as a sound layout.
    if (!engine::Value::ParseYaml(yaml, "strip.yaml", t.root, error)) return {error};
    return t.Validate();
}

TEST_F(Inventory, TheSlotLayoutIsCheckedWhenItLoads) {
    // The same node that the helper above builds for slot 2. The wrong-tag case reuses its text
    // from the Background child on, so the tag is the one thing that differs.
    const std::string good =
        "  - name: S2\n    tag: itemslot_2\n    children:\n      - name: Background\n        children:\n"
        "          - name: Thumb\n            components: [{type: Image}, {type: Animator, controller: "
        "murkhold/anim/itemslot}]\n";
    struct Case {
        const char* name;
        std::string slot_2;
        std::string thumbs;
        const char* error;
    };
    const Case cases[] = {
        {"sound", good, "", ""},
        {"wrong tag",
         "  - name: S2\n    tag: itemslot_3\n    children:" + good.substr(good.find("\n      -")), "",
         "slot 2 ('S2') is not tagged 'itemslot_2'"},
        {"no thumbnail", "  - name: S2\n    tag: itemslot_2\n", "", "slot 2 has no 'Background/Thumb'"},
        {"no shatter animation",
         "  - name: S2\n    tag: itemslot_2\n    children:\n      - name: Background\n        children:\n"
         "          - name: Thumb\n            components: [{type: Image}, {type: Animator, controller: "
         "murkhold/anim/hud_step_hop}]\n",
         "", "slot 2: its thumbnail's Animator has no trigger 'scatter'"},
        {"no empty-slot picture", good, "  - {type: ItemManager, spItemThumb: [~]}\n",
         "entry 0, the empty-slot picture, is missing"},
        {"a thumbnail of another size", good,
         "  - {type: ItemManager, spItemThumb: [murkhold/sprite/ui/itemslot_frame]}\n",
         "thumbnail 0 ('murkhold/sprite/ui/itemslot_frame') is not 32 x 32 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = StripProblems(c.slot_2, c.thumbs);
        if (*c.error == 0) {
            // The message is built only when the check fails, and then the list has a first entry
            // to print.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        bool found = false;
        // One bad entry may bring further problems with it, so it is enough that one of them
        // contains the expected text.
        for (const std::string& p : problems) found = found || p.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? "no problem reported" : problems.front());
    }
}

}  // namespace
