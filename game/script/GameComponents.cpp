/*
 * Enters the game's component classes in the engine's registry, each under a text name equal to
 * its class name without the namespace. GameBoot::RegisterClasses calls the one function here
 * behind a once-flag, both at boot and at the start of an asset check, so the names are known
 * before any template is loaded. A new class needs two things here: its header among the includes
 * and a line in its folder's group.
 */
#include "GameComponents.h"

#include "AudioLoop.h"
#include "BgController.h"
#include "CameraController.h"
#include "ConfirmEvent.h"
#include "GirlThumb.h"
#include "ItemManager.h"
#include "NoticeInfo.h"
#include "SaveNotice.h"
#include "StageTemplateManager.h"
#include "engine/Reflect.h"
#include "misc/AttPermissionRequest.h"
#include "murk_b/1F/Ev_1f_ex.h"
#include "murk_b/1F/Room_1f_3_ex.h"
#include "murk_b/1F/Room_1f_4_ex.h"
#include "murk_b/1F/_1f_bathroom_controller.h"
#include "murk_b/1F/_1f_main_gate.h"
#include "murk_b/1F/_1f_out_sensor_ex.h"
#include "murk_b/1F/_1f_out_west_flowerpot.h"
#include "murk_b/1F/_1f_outside_4_ex.h"
#include "murk_b/1F/_1f_reception_ex.h"
#include "murk_b/2F/Ev_2f_ex.h"
#include "murk_b/2F/_2f_room_1_ex.h"
#include "murk_b/2F/_2f_room_2_ex.h"
#include "murk_b/2F/_2f_room_3_ex.h"
#include "murk_b/2F/_2f_room_4_ex.h"
#include "murk_b/3F/CsonLosting.h"
#include "murk_b/3F/Ev_3f_ex.h"
#include "murk_b/3F/EventBuzzsaw.h"
#include "murk_b/3F/EventSewing.h"
#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/3F/Room_3f_1_ex.h"
#include "murk_b/3F/Room_3f_2_ex.h"
#include "murk_b/3F/Room_3f_3_ex.h"
#include "murk_b/3F/Room_3f_4_ex.h"
#include "murk_b/3F/TieController.h"
#include "murk_b/4F/Ev_4f_ex.h"
#include "murk_b/4F/GirlInCapsule.h"
#include "murk_b/4F/JackClining.h"
#include "murk_b/4F/Room_4f_1_ex.h"
#include "murk_b/4F/Room_4f_2_ex.h"
#include "murk_b/4F/Room_4f_3_ex.h"
#include "murk_b/4F/Room_4f_4_ex.h"
#include "murk_b/4F/ScrewKeyBox.h"
#include "murk_b/4F/_4f_outside_r_ex.h"
#include "murk_b/ArrowController.h"
#include "murk_b/AudioController.h"
#include "murk_b/AudioEvent.h"
#include "murk_b/AudioManager.h"
#include "murk_b/B1/Ev_b1_ex.h"
#include "murk_b/B1/Under_1_ex.h"
#include "murk_b/B1/Under_3_ex.h"
#include "murk_b/B1/Under_4_ex.h"
#include "murk_b/B1/Under_panelroom_ex.h"
#include "murk_b/GameController.h"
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
#include "murk_b/RF/KakoBindChain.h"
#include "murk_b/RF/RoofTop_4_ex.h"
#include "murk_b/RF/Rooftop_1_ex.h"
#include "murk_b/RF/Rooftop_2_ex.h"
#include "murk_b/RF/Rooftop_3_ex.h"
#include "murk_b/RF/Rooftop_5_ex.h"
#include "murk_b/StageObject.h"
#include "murk_b/UI/ArticlePage.h"
#include "murk_b/UI/ArticleThumbnail.h"
#include "murk_b/UI/BookGridController.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/UI/GameEndEvent.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/GirlHeartCsonController.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/MenuController.h"
#include "murk_b/UI/SystemText.h"
#include "murk_b/UI/TutorialController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UI/UIGridLayout.h"
#include "murk_b/UI/UILibrary.h"
#include "murk_b/UI/UIScrollView.h"
#include "murk_b/blair/BridgeBar.h"
#include "murk_b/blair/BridgeFlagPanel.h"
#include "murk_b/blair/BridgeWestEnd.h"
#include "murk_b/blair/ChapelDoorController.h"
#include "murk_b/blair/EventBlairTelepod.h"
#include "murk_b/blair/EventFaceAppear.h"
#include "murk_b/blair/EventGirlGlide.h"
#include "murk_b/blair/EventRedOmiyoWalkPedestal.h"
#include "murk_b/blair/EventSpitout.h"
#include "murk_b/blair/KumaController.h"
#include "murk_b/blair/WoodDoorController.h"
#include "murk_b/blair/blair_3f_term.h"
#include "murk_b/blair/chapel_1f_1.h"
#include "murk_b/blair/chapel_1f_2.h"
#include "murk_b/blair/chapel_1f_3.h"
#include "murk_b/blair/chapel_1f_out.h"
#include "murk_b/blair/chapel_2f_1.h"
#include "murk_b/blair/chapel_2f_2.h"
#include "murk_b/blair/chapel_2f_3.h"
#include "murk_b/blair/chapel_2f_balcony.h"
#include "murk_b/blair/chapel_3f_1.h"
#include "murk_b/blair/chapel_3f_2.h"
#include "murk_b/blair/chapel_3f_3.h"
#include "murk_b/blair/chapel_3f_out.h"
#include "murk_b/common/EVCargoController.h"
#include "murk_b/common/EvShutterController.h"
#include "murk_b/common/TelepodController.h"
#include "murk_b/common/TelepodIndicator.h"
#include "murk_b/common/TowerDoorController.h"
#include "murk_b/common/YagamiBody.h"
#include "murk_b/epilogue/BattleOmiyoBody.h"
#include "murk_b/epilogue/CreditA_Controller.h"
#include "murk_b/epilogue/CreditB_Controller.h"
#include "murk_b/epilogue/CreditC_Controller.h"
#include "murk_b/epilogue/CreditD_Controller.h"
#include "murk_b/epilogue/CreditE_Controller.h"
#include "murk_b/epilogue/CreditF_Controller.h"
#include "murk_b/epilogue/DinnerBattle.h"
#include "murk_b/epilogue/DinnerTable.h"
#include "murk_b/epilogue/EpBreakSeal.h"
#include "murk_b/epilogue/EpOmiyoDied.h"
#include "murk_b/epilogue/EpServerRoom.h"
#include "murk_b/epilogue/EpSnowEnd.h"
#include "murk_b/epilogue/EpSnowLoad.h"
#include "murk_b/epilogue/EpilogueOmiyoGun.h"
#include "murk_b/epilogue/EpilogueTelepodError.h"
#include "murk_b/epilogue/EventJackSnowload.h"
#include "murk_b/epilogue/EventKumaWalk.h"
#include "murk_b/epilogue/EventSatelliteNozzle.h"
#include "murk_b/epilogue/GateBlowup.h"
#include "murk_b/epilogue/KakoBridge.h"
#include "murk_b/epilogue/KakoLastMoon.h"
#include "murk_b/epilogue/KakoPursuit.h"
#include "murk_b/epilogue/KakoWithTanaka.h"
#include "murk_b/mugen/AnotherLibrary.h"
#include "murk_b/mugen/CyanTypeA.h"
#include "murk_b/mugen/CyanTypeF.h"
#include "murk_b/mugen/MugenCorridor.h"
#include "murk_b/mugen/MugenDoor.h"
#include "murk_b/mugen/MugenEntrance.h"
#include "murk_b/mugen/MugenLandfill.h"
#include "murk_b/mugen/MugenReturn.h"
#include "murk_b/mugen/MugenShutter.h"
#include "murk_b/tower_east/Tower_east_2f_ex.h"
#include "murk_b/tower_east/east_tower_1f_ex.h"
#include "murk_b/tower_east/east_tower_2f_ex.h"
#include "murk_b/tower_east/east_tower_entrance_ex.h"
#include "murk_b/tower_east/eastside_grave_ex.h"
#include "murk_b/tower_west/EventIvyCut.h"
#include "murk_b/tower_west/WestTower_1F_ex.h"
#include "murk_b/tower_west/WestTower_2F_out_ex.h"
#include "murk_b/tower_west/WestTower_3F_ex.h"
#include "murk_b/tower_west/WestTower_3F_out_ex.h"
#include "murk_b/tower_west/Yard_telepod_ex.h"
#include "murk_b/tower_west/Yard_west_gate.h"
#include "murk_b/tower_west/west_tower_2f_ex.h"
#include "murk_b/tower_west/west_tower_entrance_ex.h"
#include "shader/Mosaic.h"
#include "shader/RippleT.h"
#include "title/TitleController.h"
#include "title/TitleManager.h"
#include "title/TitleUI.h"

// Keep one line per class, grouped by folder, in the order of the folders.
void RegisterGameComponents(engine::ComponentRegistry& r) {
    // script/
    r.Register<ConfirmEvent>("ConfirmEvent");
    // The class in angle brackets is checked by the compiler, the string is not: a misspelt string
    // still builds and registers the class under the wrong name.
    r.Register<NoticeInfo>("NoticeInfo");
    // The one class of this group inside Quenmark::Murkhold; the others are global. This function
    // is itself outside the namespace, so the full qualification is needed.
    r.Register<Quenmark::Murkhold::SaveNotice>("SaveNotice");
    // Renaming a class in C++ does not change its string. The two must be edited together to keep
    // them equal, and whatever refers to the old string must follow.
    r.Register<StageTemplateManager>("StageTemplateManager");
    r.Register<ItemManager>("ItemManager");
    r.Register<GirlThumb>("GirlThumb");
    // Its Reflect binds four methods and no fields, so a template cannot preset a volume or a fade
    // through it.
    r.Register<AudioLoop>("AudioLoop");
    // Its Reflect is empty: the component has nothing to set and does its work in Awake.
    r.Register<CameraController>("CameraController");
    // Its Reflect binds the single field goSnow, the reference to the layer it switches on.
    r.Register<BgController>("BgController");
    // script/title/
    r.Register<Quenmark::Murkhold::TitleManager>("TitleManager");
    // The title classes live in the same namespace as the main game's, so a class name must be
    // unique across both, not just within its folder.
    r.Register<Quenmark::Murkhold::TitleUI>("TitleUI");
    r.Register<Quenmark::Murkhold::TitleController>("TitleController");
    // script/misc/
    r.Register<AttPermissionRequest>("AttPermissionRequest");
    // script/murk_b/
    r.Register<Quenmark::Murkhold::GameController>("GameController");
    // From here nearly all entries are in Quenmark::Murkhold. The string leaves the namespace out,
    // so a global class and a namespaced one with the same short name would claim the same entry.
    r.Register<Quenmark::Murkhold::StageObject>("StageObject");
    r.Register<Quenmark::Murkhold::ArrowController>("ArrowController");
    // Not the same as ItemManager in the first group, which is a global class from another folder.
    r.Register<Quenmark::Murkhold::ItemController>("ItemController");
    r.Register<Quenmark::Murkhold::AudioManager>("AudioManager");
    // AudioManager, AudioController and AudioEvent are three separate classes with a header each,
    // and AudioLoop in the first group is a fourth; one line does not cover another.
    r.Register<Quenmark::Murkhold::AudioController>("AudioController");
    r.Register<Quenmark::Murkhold::AudioEvent>("AudioEvent");
    // script/murk_b/UI/
    r.Register<Quenmark::Murkhold::UIController>("UIController");
    r.Register<Quenmark::Murkhold::ItemInfoController>("ItemInfoController");
    r.Register<Quenmark::Murkhold::GirlInfoController>("GirlInfoController");
    r.Register<Quenmark::Murkhold::InventoryController>("InventoryController");
    r.Register<Quenmark::Murkhold::GirlHeartController>("GirlHeartController");
    // Registered apart from GirlHeartController: the names differ only in the middle, and each
    // string must go with its own class.
    r.Register<Quenmark::Murkhold::GirlHeartCsonController>("GirlHeartCsonController");
    r.Register<Quenmark::Murkhold::GameEndController>("GameEndController");
    r.Register<Quenmark::Murkhold::GameEndEvent>("GameEndEvent");
    r.Register<Quenmark::Murkhold::TutorialController>("TutorialController");
    r.Register<Quenmark::Murkhold::SystemText>("SystemText");
    r.Register<Quenmark::Murkhold::MenuController>("MenuController");
    // The group follows the folder of the header, not the prefix of the name: the entries with and
    // without "UI" in front all come from murk_b/UI.
    r.Register<Quenmark::Murkhold::UILibrary>("UILibrary");
    r.Register<Quenmark::Murkhold::BookGridController>("BookGridController");
    r.Register<Quenmark::Murkhold::ArticleThumbnail>("ArticleThumbnail");
    r.Register<Quenmark::Murkhold::ArticlePage>("ArticlePage");
    r.Register<Quenmark::Murkhold::UIScrollView>("UIScrollView");
    // The last of the UI folder; a new class from murk_b/UI goes in above the next heading.
    r.Register<Quenmark::Murkhold::UIGridLayout>("UIGridLayout");
    // script/murk_b/Item/
    r.Register<Quenmark::Murkhold::ItemCrackedVase>("ItemCrackedVase");
    r.Register<Quenmark::Murkhold::ItemJammedCutter>("ItemJammedCutter");
    r.Register<Quenmark::Murkhold::ItemLightBox>("ItemLightBox");
    r.Register<Quenmark::Murkhold::ItemMattress>("ItemMattress");
    r.Register<Quenmark::Murkhold::ItemScissors>("ItemScissors");
    // Easy to confuse with ScrewKeyBox, which comes from the 4F folder and is registered there.
    r.Register<Quenmark::Murkhold::ItemScrewBox>("ItemScrewBox");
    r.Register<Quenmark::Murkhold::ItemSmallBomb>("ItemSmallBomb");
    r.Register<Quenmark::Murkhold::ItemSomeone>("ItemSomeone");
    r.Register<Quenmark::Murkhold::ItemWeight>("ItemWeight");
    r.Register<Quenmark::Murkhold::ItemCocklebur>("ItemCocklebur");
    r.Register<Quenmark::Murkhold::ItemKeyCutter>("ItemKeyCutter");
    // The lines need not follow the alphabetical order of the includes above; what counts is that
    // every class used here has its header there.
    r.Register<Quenmark::Murkhold::ItemMothersFilm>("ItemMothersFilm");
    r.Register<Quenmark::Murkhold::ItemReplace>("ItemReplace");
    r.Register<Quenmark::Murkhold::ItemRibopener>("ItemRibopener");
    // ItemSomeone, ItemSomeoneCapsule and ItemSomeoneChair are registered one by one, each under
    // its full name.
    r.Register<Quenmark::Murkhold::ItemSomeoneCapsule>("ItemSomeoneCapsule");
    r.Register<Quenmark::Murkhold::ItemSomeoneChair>("ItemSomeoneChair");
    r.Register<Quenmark::Murkhold::ItemTelepodMarker>("ItemTelepodMarker");
    r.Register<Quenmark::Murkhold::ItemTowerCutter>("ItemTowerCutter");
    // Grouped here because its header is in murk_b/Item, although the name lacks the prefix the
    // other entries share.
    r.Register<Quenmark::Murkhold::LockBarController>("LockBarController");
    // script/murk_b/1F/
    r.Register<Quenmark::Murkhold::Ev_1f_ex>("Ev_1f_ex");
    // An identifier cannot begin with a digit, hence the leading underscore, which is part of the
    // string too. Names of this form are reserved in the global namespace, so such classes have to
    // stay inside a namespace.
    r.Register<Quenmark::Murkhold::_1f_bathroom_controller>("_1f_bathroom_controller");
    // The numbers in these names need not start at 1: this folder has rooms 3 and 4 only.
    r.Register<Quenmark::Murkhold::Room_1f_3_ex>("Room_1f_3_ex");
    r.Register<Quenmark::Murkhold::Room_1f_4_ex>("Room_1f_4_ex");
    r.Register<Quenmark::Murkhold::_1f_reception_ex>("_1f_reception_ex");
    r.Register<Quenmark::Murkhold::_1f_main_gate>("_1f_main_gate");
    r.Register<Quenmark::Murkhold::_1f_out_sensor_ex>("_1f_out_sensor_ex");
    r.Register<Quenmark::Murkhold::_1f_outside_4_ex>("_1f_outside_4_ex");
    r.Register<Quenmark::Murkhold::_1f_out_west_flowerpot>("_1f_out_west_flowerpot");
    // script/murk_b/2F/
    r.Register<Quenmark::Murkhold::Ev_2f_ex>("Ev_2f_ex");
    // The word order differs by floor: _2f_room_1_ex here, but Room_1f_3_ex and Room_3f_1_ex in
    // the neighbouring groups. Copy the name from the class's header instead of deriving it from
    // another floor.
    r.Register<Quenmark::Murkhold::_2f_room_1_ex>("_2f_room_1_ex");
    r.Register<Quenmark::Murkhold::_2f_room_2_ex>("_2f_room_2_ex");
    r.Register<Quenmark::Murkhold::_2f_room_3_ex>("_2f_room_3_ex");
    r.Register<Quenmark::Murkhold::_2f_room_4_ex>("_2f_room_4_ex");
    // script/murk_b/3F/
    r.Register<Quenmark::Murkhold::Ev_3f_ex>("Ev_3f_ex");
    // Back to the form with "Room" in front and no leading underscore, which the 4F group uses
    // too.
    r.Register<Quenmark::Murkhold::Room_3f_1_ex>("Room_3f_1_ex");
    r.Register<Quenmark::Murkhold::Room_3f_2_ex>("Room_3f_2_ex");
    r.Register<Quenmark::Murkhold::Room_3f_3_ex>("Room_3f_3_ex");
    r.Register<Quenmark::Murkhold::Room_3f_4_ex>("Room_3f_4_ex");
    r.Register<Quenmark::Murkhold::GirlBuzzsaw>("GirlBuzzsaw");
    // GirlBuzzsaw and EventBuzzsaw are two classes with two headers, both needed here.
    r.Register<Quenmark::Murkhold::EventBuzzsaw>("EventBuzzsaw");
    r.Register<Quenmark::Murkhold::EventSewing>("EventSewing");
    r.Register<Quenmark::Murkhold::TieController>("TieController");
    r.Register<Quenmark::Murkhold::CsonLosting>("CsonLosting");
    // script/murk_b/4F/
    r.Register<Quenmark::Murkhold::Ev_4f_ex>("Ev_4f_ex");
    r.Register<Quenmark::Murkhold::Room_4f_1_ex>("Room_4f_1_ex");
    // Stands between two rooms; the order within a group is free of any numbering.
    r.Register<Quenmark::Murkhold::GirlInCapsule>("GirlInCapsule");
    r.Register<Quenmark::Murkhold::Room_4f_2_ex>("Room_4f_2_ex");
    r.Register<Quenmark::Murkhold::Room_4f_3_ex>("Room_4f_3_ex");
    r.Register<Quenmark::Murkhold::Room_4f_4_ex>("Room_4f_4_ex");
    r.Register<Quenmark::Murkhold::ScrewKeyBox>("ScrewKeyBox");
    // Again with the leading underscore, unlike the room classes of this folder.
    r.Register<Quenmark::Murkhold::_4f_outside_r_ex>("_4f_outside_r_ex");
    r.Register<Quenmark::Murkhold::JackClining>("JackClining");
    // script/murk_b/B1/
    r.Register<Quenmark::Murkhold::Ev_b1_ex>("Ev_b1_ex");
    r.Register<Quenmark::Murkhold::Under_1_ex>("Under_1_ex");
    // Stands between Under_1_ex and Under_3_ex, where a number 2 might be looked for; the string
    // has to be the full word as in the class name.
    r.Register<Quenmark::Murkhold::Under_panelroom_ex>("Under_panelroom_ex");
    r.Register<Quenmark::Murkhold::Under_3_ex>("Under_3_ex");
    r.Register<Quenmark::Murkhold::Under_4_ex>("Under_4_ex");
    // script/murk_b/RF/
    r.Register<Quenmark::Murkhold::Rooftop_1_ex>("Rooftop_1_ex");
    r.Register<Quenmark::Murkhold::Rooftop_2_ex>("Rooftop_2_ex");
    r.Register<Quenmark::Murkhold::Rooftop_3_ex>("Rooftop_3_ex");
    // Written with a capital T, unlike the other Rooftop classes. Header, class and string all
    // agree on it, so making it uniform would mean changing all three as well as any use of the
    // name.
    r.Register<Quenmark::Murkhold::RoofTop_4_ex>("RoofTop_4_ex");
    r.Register<Quenmark::Murkhold::Rooftop_5_ex>("Rooftop_5_ex");
    // Sorted by its folder, RF; the other classes beginning with Kako are in the epilogue group.
    r.Register<Quenmark::Murkhold::KakoBindChain>("KakoBindChain");
    // script/murk_b/blair/
    r.Register<Quenmark::Murkhold::chapel_1f_1>("chapel_1f_1");
    // The chapel classes are all lower case, in the string as well as in the class; their door,
    // ChapelDoorController, is not.
    r.Register<Quenmark::Murkhold::chapel_1f_2>("chapel_1f_2");
    r.Register<Quenmark::Murkhold::chapel_1f_3>("chapel_1f_3");
    // Only the 1f and 3f sets have an "out" class; the 2f set has chapel_2f_balcony instead.
    r.Register<Quenmark::Murkhold::chapel_1f_out>("chapel_1f_out");
    r.Register<Quenmark::Murkhold::chapel_2f_1>("chapel_2f_1");
    r.Register<Quenmark::Murkhold::chapel_2f_2>("chapel_2f_2");
    r.Register<Quenmark::Murkhold::chapel_2f_3>("chapel_2f_3");
    r.Register<Quenmark::Murkhold::chapel_2f_balcony>("chapel_2f_balcony");
    r.Register<Quenmark::Murkhold::chapel_3f_1>("chapel_3f_1");
    r.Register<Quenmark::Murkhold::chapel_3f_2>("chapel_3f_2");
    r.Register<Quenmark::Murkhold::chapel_3f_3>("chapel_3f_3");
    r.Register<Quenmark::Murkhold::chapel_3f_out>("chapel_3f_out");
    r.Register<Quenmark::Murkhold::ChapelDoorController>("ChapelDoorController");
    r.Register<Quenmark::Murkhold::WoodDoorController>("WoodDoorController");
    r.Register<Quenmark::Murkhold::EventBlairTelepod>("EventBlairTelepod");
    r.Register<Quenmark::Murkhold::EventGirlGlide>("EventGirlGlide");
    r.Register<Quenmark::Murkhold::EventSpitout>("EventSpitout");
    r.Register<Quenmark::Murkhold::EventRedOmiyoWalkPedestal>("EventRedOmiyoWalkPedestal");
    r.Register<Quenmark::Murkhold::EventFaceAppear>("EventFaceAppear");
    // Lower case like the chapel classes, in the middle of names that begin with a capital.
    r.Register<Quenmark::Murkhold::blair_3f_term>("blair_3f_term");
    r.Register<Quenmark::Murkhold::KumaController>("KumaController");
    // The three Bridge classes here are unrelated by name to KakoBridge, which belongs to the
    // epilogue group.
    r.Register<Quenmark::Murkhold::BridgeFlagPanel>("BridgeFlagPanel");
    r.Register<Quenmark::Murkhold::BridgeBar>("BridgeBar");
    r.Register<Quenmark::Murkhold::BridgeWestEnd>("BridgeWestEnd");
    // script/murk_b/mugen/
    r.Register<Quenmark::Murkhold::AnotherLibrary>("AnotherLibrary");
    r.Register<Quenmark::Murkhold::MugenShutter>("MugenShutter");
    r.Register<Quenmark::Murkhold::MugenEntrance>("MugenEntrance");
    r.Register<Quenmark::Murkhold::MugenCorridor>("MugenCorridor");
    r.Register<Quenmark::Murkhold::MugenDoor>("MugenDoor");
    r.Register<Quenmark::Murkhold::MugenLandfill>("MugenLandfill");
    r.Register<Quenmark::Murkhold::CyanTypeA>("CyanTypeA");
    // CyanTypeA and CyanTypeF are the two of that prefix registered; the letters between them have
    // no entry.
    r.Register<Quenmark::Murkhold::CyanTypeF>("CyanTypeF");
    r.Register<Quenmark::Murkhold::MugenReturn>("MugenReturn");
    // script/murk_b/epilogue/
    r.Register<Quenmark::Murkhold::GateBlowup>("GateBlowup");
    // One of three entries with "Telepod" and an event-like name or place of its own;
    // EventBlairTelepod and TelepodController are registered with their own folders.
    r.Register<Quenmark::Murkhold::EpilogueTelepodError>("EpilogueTelepodError");
    r.Register<Quenmark::Murkhold::EpSnowLoad>("EpSnowLoad");
    r.Register<Quenmark::Murkhold::EventJackSnowload>("EventJackSnowload");
    // Classes beginning with Event occur in several folders, so the prefix does not tell which
    // group a line belongs to; the include path does.
    r.Register<Quenmark::Murkhold::EventKumaWalk>("EventKumaWalk");
    r.Register<Quenmark::Murkhold::EpSnowEnd>("EpSnowEnd");
    r.Register<Quenmark::Murkhold::EpServerRoom>("EpServerRoom");
    r.Register<Quenmark::Murkhold::EventSatelliteNozzle>("EventSatelliteNozzle");
    r.Register<Quenmark::Murkhold::EpilogueOmiyoGun>("EpilogueOmiyoGun");
    r.Register<Quenmark::Murkhold::KakoBridge>("KakoBridge");
    r.Register<Quenmark::Murkhold::KakoPursuit>("KakoPursuit");
    r.Register<Quenmark::Murkhold::KakoLastMoon>("KakoLastMoon");
    r.Register<Quenmark::Murkhold::KakoWithTanaka>("KakoWithTanaka");
    r.Register<Quenmark::Murkhold::EpBreakSeal>("EpBreakSeal");
    r.Register<Quenmark::Murkhold::EpOmiyoDied>("EpOmiyoDied");
    // The credit classes run from A to F, each with its own header and line; a further one would
    // need both.
    r.Register<Quenmark::Murkhold::CreditA_Controller>("CreditA_Controller");
    r.Register<Quenmark::Murkhold::CreditB_Controller>("CreditB_Controller");
    r.Register<Quenmark::Murkhold::CreditC_Controller>("CreditC_Controller");
    r.Register<Quenmark::Murkhold::CreditD_Controller>("CreditD_Controller");
    r.Register<Quenmark::Murkhold::CreditE_Controller>("CreditE_Controller");
    r.Register<Quenmark::Murkhold::CreditF_Controller>("CreditF_Controller");
    r.Register<Quenmark::Murkhold::DinnerTable>("DinnerTable");
    r.Register<Quenmark::Murkhold::DinnerBattle>("DinnerBattle");
    // The last epilogue entry; the tower and common folders follow only after the shader group.
    r.Register<Quenmark::Murkhold::BattleOmiyoBody>("BattleOmiyoBody");
    // script/shader/
    r.Register<Mosaic>("Mosaic");
    // Both shader classes are global, so they are written without the namespace, unlike the groups
    // before and after them.
    r.Register<RippleT>("RippleT");
    // script/murk_b/tower_east/
    r.Register<Quenmark::Murkhold::east_tower_entrance_ex>("east_tower_entrance_ex");
    r.Register<Quenmark::Murkhold::east_tower_1f_ex>("east_tower_1f_ex");
    // Not a duplicate of east_tower_2f_ex on the next line: they are two classes with separate
    // headers, and dropping either would leave its name unregistered.
    r.Register<Quenmark::Murkhold::Tower_east_2f_ex>("Tower_east_2f_ex");
    r.Register<Quenmark::Murkhold::east_tower_2f_ex>("east_tower_2f_ex");
    r.Register<Quenmark::Murkhold::eastside_grave_ex>("eastside_grave_ex");
    // script/murk_b/tower_west/
    r.Register<Quenmark::Murkhold::west_tower_entrance_ex>("west_tower_entrance_ex");
    r.Register<Quenmark::Murkhold::WestTower_1F_ex>("WestTower_1F_ex");
    // Spelled in lower case with underscores, while WestTower_1F_ex and WestTower_3F_ex beside it
    // are not; WestTower_2F_out_ex below is a different class again.
    r.Register<Quenmark::Murkhold::west_tower_2f_ex>("west_tower_2f_ex");
    r.Register<Quenmark::Murkhold::WestTower_3F_ex>("WestTower_3F_ex");
    r.Register<Quenmark::Murkhold::WestTower_2F_out_ex>("WestTower_2F_out_ex");
    r.Register<Quenmark::Murkhold::WestTower_3F_out_ex>("WestTower_3F_out_ex");
    r.Register<Quenmark::Murkhold::Yard_west_gate>("Yard_west_gate");
    r.Register<Quenmark::Murkhold::EventIvyCut>("EventIvyCut");
    r.Register<Quenmark::Murkhold::Yard_telepod_ex>("Yard_telepod_ex");
    // script/murk_b/common/
    r.Register<Quenmark::Murkhold::TowerDoorController>("TowerDoorController");
    r.Register<Quenmark::Murkhold::TelepodController>("TelepodController");
    r.Register<Quenmark::Murkhold::TelepodIndicator>("TelepodIndicator");
    r.Register<Quenmark::Murkhold::EvShutterController>("EvShutterController");
    // Capital V here, small v in EvShutterController above; the strings repeat the difference
    // exactly.
    r.Register<Quenmark::Murkhold::EVCargoController>("EVCargoController");
    // A class added from a new folder gets its own heading after this group, so that the layout
    // keeps matching the folders.
    r.Register<Quenmark::Murkhold::YagamiBody>("YagamiBody");
}
