# Ending C, the bear: J. Blair the only girl rescued. She clings to the
# fourth floor's outside wall; the mattress from the bedroom laid out below
# her at the east tower's entrance catches her when the cocklebur knocks
# her off. Nobody else is rescued, and Yagami rides the elevator car to
# her death. Then the chapel by the yard telepod, the clocks for its
# ladder, the flag panel set to 394 for the bridge, and a tap on the bear
# at the terminal: the bear walks off with J. Blair into the snow, and the
# satellite records ending C, opening the first extra shelf.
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

# Beside the sunk tree (40): the cocklebur bush.
travel _1f_outside_4_ex
pick COCKLEBUR

# The bolt cutter jams the third-floor elevator shutter (17): pulled out,
# it frees the elevator.
travel Ev_3f_ex
pick BOLT_CUTTER
expect status.item_jammed_ev == false

# Yagami still rides on the car's roof: the ride up to the fourth floor
# (26) crushes her. The screw-key box (30): its switch opens the cover on
# the red key.
tap OnClickEvShutter
tap MoveFloor(26)
expect status.girl_dead[5] == true
travel ScrewKeyBox
tap OnClickSwitch
pick RED_KEY

# Down to the third floor. The red key frees Rson from the buzz-saw table
# (14), and she is left there; the gear lever on opens the corridor's right
# door to the bedroom (25), where the mattress lies on the bed.
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(17)
travel Room_3f_2_ex
use RED_KEY UnlockTrap
wait 1.5
tap OnClickGearLever(true)
wait 1.5
travel Room_3f_4_ex
pick MATTRESS

# The mattress laid out on the ground at the east tower's entrance (43),
# under the wall where J. Blair clings; the tower door opened on the way.
travel east_tower_entrance_ex
use MATTRESS OnClickGround
expect status.layout_mattress == true
tap OnClickDoor
wait 1

# By the elevator up to the fourth floor and out of the wooden door (31) to
# the ledge (27): the cocklebur thrown knocks her off the wall.
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
travel _4f_outside_r_ex
use COCKLEBUR OnClickGirl
wait 2
expect status.fall_jack == true
expect status.girl_dead[4] == false

# She lies on the mattress below: rescued there.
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

# Up the ladder to the top floor, through the passage to the bridgehead
# (67) and down to the flag panel (68): from 170, four presses of the first
# button and four of the second give 394, and the bridge comes down.
travel chapel_3f_out
expect targets(OnClickWayPoint_Right) == 0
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

# Across the bridge to the terminal (76). J. Blair alone: a tap on the bear
# and it stands up; the snow road, J. Blair's sneeze, the snow's credits
# and the satellite play out with taps held off, to ending C.
travel blair_3f_term
tap OnClickKuma
expect played(130) == 1
expect stage == EpServerRoom
expect ended == 3
expect config.ending_achievement[3] == true
expect config.extra_shelf_status == [1,0,0,0]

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
expect config.ending_achievement[3] == true
expect config.extra_shelf_status == [1,0,0,0]
