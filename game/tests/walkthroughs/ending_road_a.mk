# Ending A, straight from the credits: the yard telepod stepped into with
# nobody rescued. Off the roof, the power for the tree pot, the bolt cutter
# for the towers' tool holders, the scissors for the ivy; then the booth
# with its start setting, 3 and 4, which leads nowhere. The warp breaks
# down, credits roll A runs over the end of the game, and with nobody
# rescued it records ending A. No extra shelf opens.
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

# The bolt cutter jams the third-floor elevator shutter (17): pulled out.
# Yagami stays on the car's roof; nobody is rescued on this road.
travel Ev_3f_ex
pick BOLT_CUTTER
expect status.item_jammed_ev == false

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

# The booth with its dials as they were, 3 and 4: the warp breaks down, the
# stage takes no taps any more, and the credits roll over it.
expect status.telepod_indicator_l == 3
expect status.telepod_indicator_r == 4
tap OnClickGate
wait-until ended == 1 40
expect stage == Yard_telepod_ex
expect config.ending_achievement[1] == true
expect config.extra_shelf_status == [0,0,0,0]
expect status.girl_rescued == [false,false,false,false,false,false,false,false]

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
expect config.ending_achievement[1] == true
