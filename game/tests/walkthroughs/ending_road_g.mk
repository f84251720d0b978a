# Ending G, the gate blow-up: Rson freed with the red key before the gear
# lever is ever touched, and rescued with two more girls, Yagami and
# Agatsuma. Off the roof and through the gate into the building; Yagami off
# the elevator car's roof, Agatsuma out of the zombie capsule, the red key
# from the screw-key box. Walking out of the first-floor hall down to the
# open gate sets off the blow-up: the others drop out of sight, Rson floats
# down, shines and bursts, and ending G is recorded. No extra shelf opens.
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

# Yagami is safe: the car rides up to the fourth floor (26). In the
# capsule room (28) the shutter lever lets Agatsuma out of the zombie
# capsule, and she is rescued.
tap OnClickEvShutter
tap MoveFloor(26)
arrow left
tap OnClickLever
wait 1.5
tap OnClickAgatsuma
answer yes
expect status.girl_rescued[3] == true

# The screw-key box (30): its switch opens the cover on the red key.
travel ScrewKeyBox
tap OnClickSwitch
pick RED_KEY

# Down to the third floor: the red key unlocks Rson's tie on the buzz-saw
# table (14) before the gear lever runs the saw, and she climbs off it
# unharmed and is rescued.
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(17)
travel Room_3f_2_ex
use RED_KEY UnlockTrap
wait 1.5
tap RescureGirl
answer yes
expect status.girl_rescued[1] == true
expect status.use_forceps == false

# Down the stairs to the first-floor hall (1) and out to the gate: the
# blow-up plays with taps held off, and Rson dies in it.
travel Ev_1f_ex
arrow down
expect stage == _1f_main_gate
expect status.girl_dead[1] == true
expect status.girl_void[5] == true
expect status.girl_void[3] == true
expect heart[5] == void
expect ended == 7
expect config.ending_achievement[7] == true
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
expect config.ending_achievement[7] == true
