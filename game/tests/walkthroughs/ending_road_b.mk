# Ending B, the glide: Yagami rescued, the chapel reached by the yard
# telepod, the glide hanger from the vestry and the three clocks that bring
# the ladder down to the top floor; on the rope the hanger carries the
# rescued girl away, and credits roll B records ending B. No extra shelf
# opens.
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

# The bolt cutter jams the third-floor elevator shutter (17): pulled out,
# it frees the elevator.
travel Ev_3f_ex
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

# The east tower's door (43) opens with a tap.
travel east_tower_entrance_ex
tap OnClickDoor
wait 1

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

# The chapel: the glide hanger on its peg in the vestry (58).
travel chapel_1f_3
pick GLIDE_HANGER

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

# Walked into the reference clocks' room (60), the clocks match: the
# ladder is down, up to the rope (64). Yagami is not the teacher's six:
# she glides away, and a second after her the credits roll.
travel chapel_2f_1
expect targets(OnClickWayPoint_Up) == 1
arrow up
expect stage == chapel_3f_1
use GLIDE_HANGER OnClickRope
expect played(113) == 1
wait-until ended == 2 60
expect status.sensei_waiting_kako == false
expect config.ending_achievement[2] == true
expect config.extra_shelf_status == [0,0,0,0]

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
expect config.ending_achievement[2] == true
