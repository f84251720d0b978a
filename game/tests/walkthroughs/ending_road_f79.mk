# Ending F after the lost dinner battle, then Omiyo's end (79). As road D,
# and more before the glide: the light boxes (the white one from the fallen
# chandelier in the bathroom, the red one from the west tower in the
# bedroom) let the west tower's ladder down to the handsaw; the teacher's
# right arm sawn off, and the teacher rescued; the stone reloaded for the
# winch, so that the flies go to her arm and the bath's hair lies free; the
# hair to the bear for the mother's film. After the glide Kako is rescued
# and Someone taken at the gate in one visit, and the film purifies Someone
# in the projection room. Tanaka waits at the chapel's rope: the dinner
# table, the dinner battle, where SPECIAL is tapped only outside Omiyo's
# pose, so the teacher keeps her strength; Kako with Tanaka records ending
# F, and behind the game-over screen Omiyo's end retitles it. The extra
# library stays shut.
# The roof (32): the rope ladder in the kitchen table's storage (35), hooked
# at the edge (36), is the way down the front wall to the main gate (38).
# The gate's lever raises it: the way into the building is open.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
use ROPE_LADDER SetLadderHook
arrow down
expect stage == _1f_main_gate
tap OnClickLever
wait 2.5
expect status.main_gate_open == true

# The pickaxe by the west tower's door (18) breaks the heavy stone in the
# flower bed (41) on the weight. Up the ladder it goes onto the alternator
# table (34): ten steps of power.
travel west_tower_entrance_ex
pick PICKAXE
travel _1f_out_west_flowerpot
use PICKAXE OnClickMining
pick WEIGHT
travel RoofTop_4_ex
use WEIGHT OnClickTable
expect status.alternator_table_pos == 10

# Five steps down to the sensor post (39), with power to spare: its lever
# sinks the tree pot, and the east side of the grounds opens.
travel _1f_out_sensor_ex
expect status.alternator_table_pos == 5
tap OnClickLever
wait 3
expect status.sink_treepot == true

# The rib spreader lies on the elevator car's floor, in view from the
# second-floor hall (5) while the car stands on the third. The bolt cutter
# jams the third-floor shutter (17): pulled out, it frees the elevator.
travel Ev_2f_ex
pick RIB_SPREADER
arrow up
pick BOLT_CUTTER
expect status.item_jammed_ev == false

# Yagami rides on the car's roof. Called down to the first-floor hall (1),
# the car brings her level with the second floor's broken shutter, up the
# stairs (5), where she is rescued before the car goes anywhere near the
# fourth floor.
travel Ev_1f_ex
tap OnClickEvShutter
arrow up
tap OnClickGirl_yagami
answer yes
expect status.girl_rescued[5] == true

# The gallery (6): the bolt cutter cuts the chandelier's chain, and it
# falls into the reception below (2), where the white light box lies in
# the wreck. It goes into the bathroom's socket (12).
travel _2f_room_1_ex
use BOLT_CUTTER OnClickChain
wait 3
travel _1f_reception_ex
pick LIGHTBOX_WHITE
travel _1f_bathroom_controller
use LIGHTBOX_WHITE OnClickLightSocket
expect status.bathroom_lightbox == 1

# The teacher (3): the bolt cutter cuts her left chain; her right arm waits
# for the handsaw.
travel Room_1f_4_ex
use BOLT_CUTTER OnClickChain_L
expect status.sensei_lbind_cut == true

# Yagami is safe: the car rides up to the fourth floor (26). In the
# capsule room (28) the shutter lever lets Agatsuma out of the zombie
# capsule, and she is rescued.
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
arrow left
tap OnClickLever
wait 1.5
tap OnClickAgatsuma
answer yes
expect status.girl_rescued[3] == true

# The screw-key box (30): screws 1, 4, 3 and 2 pulled with the cover shut
# open it on the surgical suture; taken, the cover shuts, and its switch
# opens it again on the red key.
travel ScrewKeyBox
tap OnClickKeyHole_1
tap OnClickKeyHole_4
tap OnClickKeyHole_3
tap OnClickKeyHole_2
wait 1
pick SURGICAL_SUTURE
wait 1
tap OnClickSwitch
wait 1
pick RED_KEY

# Down to the third floor. The gear lever pulled with Rson still tied brings
# the saw down into her: she bleeds, a step at a time. In the same visit the
# rib spreader opens her ribs on the plastic bomb, the bomb is taken out,
# the suture closes her, the red key unlocks her tie, and she is rescued.
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(17)
travel Room_3f_2_ex
tap OnClickGearLever(true)
wait 8
expect status.buzzsaw_cut_body == true
use RIB_SPREADER OnClickGirl
wait 2.1
pick PLASTIC_BOMB
use SURGICAL_SUTURE OnClickGirl
expect status.girl_rson_repair == true
use RED_KEY UnlockTrap
wait 1.5
tap RescureGirl
answer yes
expect status.girl_rescued[1] == true
expect status.use_forceps == true

# With the lever on, the corridor's right door opens to the bedroom (25):
# the mattress on the bed.
travel Room_3f_4_ex
pick MATTRESS

# The capsule is empty now: raised from the capsule lift's rooftop end (33),
# it uncovers the bottom of its shaft in the capsule room (28), where the
# window handle lies.
travel Rooftop_1_ex
tap OnClickCapsuleEVLever
wait 2
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
arrow left
pick WINDOW_HANDLE

# Cson's window (13) takes the handle and opens onto the ledge (16), where
# telepod marker 1 lies in the gutter.
arrow right
tap OnClickEvShutter
tap MoveFloor(17)
arrow left
use WINDOW_HANDLE OnClickHandleHole
tap OnClickWindowHandle
wait 1
arrow left
pick TELEPOD_MARKER_1

# Down the cellar stairs to the underground wall (49): the plastic bomb set
# on it goes off as the player walks into the hall next door (48). The
# marker stays in hand until the chapel's marker has been found: that one
# is only there while both sockets of the panel room are empty.
travel Under_1_ex
use PLASTIC_BOMB OnClickWall
arrow right
expect status.used_bomb_on_wall == true

# The cocklebur beside the sunk tree (40); the mattress laid out on the
# ground at the east tower's entrance (43), under the wall where J. Blair
# clings; the tower door opened on the way.
travel _1f_outside_4_ex
pick COCKLEBUR
arrow up
use MATTRESS OnClickGround
expect status.layout_mattress == true
tap OnClickDoor
wait 1

# By the elevator up to the fourth floor and out of the wooden door (31) to
# the ledge (27): the cocklebur thrown knocks her off the wall, onto the
# mattress, where she is rescued.
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
travel _4f_outside_r_ex
use COCKLEBUR OnClickGirl
wait 2
expect status.girl_dead[4] == false
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(1)
travel east_tower_entrance_ex
tap OnClickGirl
answer yes
expect status.girl_rescued[4] == true

# The bolt cutter, set in the east tower's tool holder (44), is locked in
# and frees the garden scissors in the west tower's (19).
travel east_tower_1f_ex
use BOLT_CUTTER OnClickItemStore
expect status.west_tower_lockbar_release == true
travel WestTower_1F_ex
pick GARDEN_SCISSORS

# Up the west tower to its third floor (20): the red light box off its
# stand, into the bedroom's socket (25). With the white box in the bathroom
# and the red one in the bedroom, the tower's ladder comes down to the
# balcony (22), where the handsaw lies.
travel WestTower_3F_ex
pick LIGHTBOX_RED
travel Room_3f_4_ex
use LIGHTBOX_RED OnClickLightSocket
expect status.bedroom_lightbox == 2
travel WestTower_3F_ex
arrow down
expect stage == WestTower_2F_out_ex
pick HANDSAW

# The handsaw takes off the teacher's right arm, chain and all: she is
# rescued, and the arm stays in the chain.
travel Room_1f_4_ex
use HANDSAW OnClickChain_R
wait 2
tap OnClickSensei
answer yes
expect status.girl_rescued[7] == true
expect status.sensei_rarm_cut == true

# The alternator ran down long ago. The stone taken off its table (34) and
# set again gives eleven steps of power; seven of them to the winch (9),
# which hoists the bath's lid: the flies go for the teacher's arm. Through
# the rope room's hole (11) the bathroom (12) is reached with the lid still
# up, and the hair lies free.
travel RoofTop_4_ex
pick WEIGHT
use WEIGHT OnClickTable
expect status.alternator_table_pos == 11
travel _2f_room_3_ex
expect status.alternator_table_pos == 4
tap OnClickWinchSwitch
expect status.flybugs_to_sensei == true
expect status.girl_dead[7] == false
arrow right
arrow down
expect stage == _1f_bathroom_controller
expect status.bathcover_lift == true
pick WOMENS_HAIR

# The scissors cut the ivy on the yard's west gate (47): down to the yard
# telepod (55).
travel Yard_west_gate
use GARDEN_SCISSORS OnClickIvyGate
wait 2.5
arrow down
expect stage == Yard_telepod_ex

# The left dial turned from 3 round to 2 (4, 0, 1, 2), the right one left
# at 4: the booth sends the player to the chapel's telepod (61).
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickGate
wait-until stage == chapel_2f_2 10

# The chapel's telepod holds marker 3 while no marker is set in the panel
# room.
pick TELEPOD_MARKER_3

# The three clocks set to the reference clocks upstairs: clock 1 (57) three
# advances, clock 3 outside the great door (59) two, clock 2 (62) seven.
travel chapel_1f_2
tap AdjustClock
tap AdjustClock
tap AdjustClock
travel chapel_1f_out
tap AdjustClock
tap AdjustClock
travel chapel_2f_3
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock

# Up the ladder, through the passage to the bridgehead (67) and down to
# the flag panel (68): from 170, four presses of the first button and four
# of the second give 394, and the bridge comes down. Across it the bear at
# the terminal (76) takes the hair and opens its mouth on the mother's film.
travel chapel_3f_out
arrow down
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
expect status.bridge_number == 394
travel blair_3f_term
use WOMENS_HAIR OnClickKuma
wait 2
pick MOTHERS_FILM

# Back to the yard by the chapel's telepod, and down to the panel room (50)
# behind the blown wall: marker 1 in the left socket, marker 3 in the right.
travel chapel_2f_2
tap OnClickTelepodStep
wait-until stage == Yard_telepod_ex 10
travel Under_panelroom_ex
use TELEPOD_MARKER_1 OnClickMarkerTarget_L
use TELEPOD_MARKER_3 OnClickMarkerTarget_R
expect status.telepod_additional_l == 1
expect status.telepod_additional_r == 3

# On the way out the gate is lowered again: once the teacher waits for
# Kako, an open gate lets Someone be taken at the next step.
travel _1f_main_gate
tap OnClickLever
wait 2
expect status.main_gate_open == false

# The dials still read 2 and 4; with the markers they make 3 and 7: the
# booth by the endless corridor (73). Its shutter rises at the first tap
# and lets the player through at the next.
travel Yard_telepod_ex
tap OnClickGate
wait-until stage == 73 10
tap OpenTheShutter
tap OpenTheShutter
arrow up

# The corridor (70): left, left, right, right, right, left, right; after
# the seventh door the landfill (71), where Cson answers once its light is
# on. The way back (74) leads to the booth, which returns to the yard.
tap OnClickDoor(0)
tap OnClickDoor(0)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(0)
tap OnClickDoor(1)
expect stage == MugenLandfill
tap OnClickSwitch(1)
tap RescureGirl
answer yes
expect status.girl_rescued[2] == true
arrow down
arrow right
tap OnClickGate
wait-until stage == Yard_telepod_ex 10

# With the markers in, the chapel wants 1 and 1 on the dials (1 + 1 and
# 1 + 3): the left one on from 2 round to 1, the right one from 4 to 1.
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialR
tap OnClickTelepodWay on DialR
tap OnClickGate
wait-until stage == chapel_2f_2 10

# Four hands are full until now: the glide hanger is taken from the vestry
# (58) on this visit.
travel chapel_1f_3
pick GLIDE_HANGER

# Up the ladder to the rope (64). The teacher's six are rescued, Kako and
# Omiyo are not, and Someone was never taken: five girls glide away and are
# gone from the story, and the teacher stays at the rope to wait for Kako.
travel chapel_3f_1
use GLIDE_HANGER OnClickRope
expect status.sensei_waiting_kako == true
expect status.girl_void == [false,true,true,true,true,true,false,false]
expect heart[4] == void
expect status.someone_empty_gate == false

# Back to the yard by the chapel's telepod and round to the gate (38),
# where Kako now waits beyond the bars. Raised, the gate lets her be
# rescued, in the same visit, so Someone still lies there.
travel chapel_2f_2
tap OnClickTelepodStep
wait-until stage == Yard_telepod_ex 10
travel _1f_main_gate
tap OnClickLever
wait 2.5
tap OnClickKako
answer yes
expect status.girl_rescued[0] == true
pick SOMEONE

# The projection room (8): the mother's film on the reel, Someone on the
# chair, the projector on: the lullaby purifies Someone, and Omiyo is free.
travel _2f_room_2_ex
use MOTHERS_FILM OnClickFilmReel
use SOMEONE OnClickChair
tap OnClickButton
expect status.someone_purified == true
expect status.girl_rescued[6] == true

# To the chapel once more, the dials as they were: with Kako rescued its
# telepod breaks for good as the player arrives.
travel Yard_telepod_ex
tap OnClickGate
wait-until stage == chapel_2f_2 10
wait 1
expect status.telepod_malfunction == true

# Tanaka waits at the rope. Tapped, he glides down; hungry Kako walks in
# and leaps after him, and the screen fades to the dinner table (88): the
# teacher serves it, Kako checks it and walks off to the dinner battle
# (87), where Omiyo fights the teacher under credits roll C.
travel chapel_3f_1
tap OnClickTanaka
wait-until stage == DinnerTable 10
wait-until stage == DinnerBattle 40

# SPECIAL tapped while the sword still charges throws the charge away: no
# hit, and the teacher wins.
wait 6
tap OnClickSpecial
expect played(146) == 0

# The roll ends in Kako with Tanaka (84): ending F, the first extra shelf;
# then Omiyo's end (79), and the extra library stays shut.
wait-until stage == KakoWithTanaka 90
expect played(146) == 0
wait-until ended == 6 14
expect config.ending_achievement[6] == true
expect config.extra_shelf_status == [1,0,0,0]
wait-until stage == EpOmiyoDied 3
wait 3.5
expect config.release_ex_library == 0

# The game-over screen takes a tap once it has come up: back to the title.
# A new game starts clean on the roof; the ending stays recorded.
wait 2.5
tap OnClickGameOver
expect scene == 0
new-game
expect stage == 32
expect status.step_count == 0
expect status.girl_rescued == [false,false,false,false,false,false,false,false]
expect status.girl_dead == [false,false,false,false,false,false,false,false]
expect slots == [0,0,0,0]
expect config.ending_achievement[6] == true
expect config.release_ex_library == 0
