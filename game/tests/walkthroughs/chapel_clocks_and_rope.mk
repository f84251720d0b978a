# The chapel from the vestry up: the three clocks set to the reference
# clocks bring the ladder down, the rope refuses the glide hanger until a
# girl other than Omiyo alone is rescued, and with the teacher's six rescued
# she stays behind to wait for Kako while the others glide away. Once Kako
# is rescued too, the chapel's telepod is broken for good and the chest
# stands open. The game starts in the vestry (58): the quit question saves
# the record that `set` wrote, and Continue resumes it there.
new-game
tap OnButtonClose
set status.current_stage_id 58
set status.step_count 1
back
answer yes
restart
continue
expect stage == chapel_1f_3
pick GLIDE_HANGER

# Clock 1 wants 3 advances; 11 count the same (11 % 8 == 3).
arrow left
travel 57
tap AdjustClock
expect played(84) == 1
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
expect status.clock_hand_1 == 11

# Clock 3, outside the great door, wants 2.
travel 56
tap OnClickDoor(59)
expect stage == chapel_1f_out
expect played(85) == 1
expect played(86) == 1
tap AdjustClock
tap AdjustClock
expect status.clock_hand_3 == 2

# Clock 2 is not set yet: the reference clocks' room keeps its ladder up.
travel 60
expect targets(OnClickWayPoint_Up) == 0
expect targets(OnClickArrow) == 0
travel 62
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
expect status.clock_hand_2 == 7

# Walked in again, the room finds the clocks matching: the ladder is down.
travel 60
expect targets(OnClickWayPoint_Up) == 1
expect targets(OnClickArrow(64)) == 1
tap OnClickArrow(64)
expect stage == chapel_3f_1

# Nobody rescued, then Omiyo alone: the rope ignores the hanger.
use GLIDE_HANGER OnClickRope
expect slots == [3,0,0,0]
set status.girl_rescued[6] true
travel 60
travel 64
use GLIDE_HANGER OnClickRope
expect slots == [3,0,0,0]
expect played(113) == 0

# The teacher's six (Omiyo no longer rescued): five glide away and are gone
# from the story; the teacher walks to the rope and waits there.
set status.girl_rescued[6] false
set status.girl_rescued[1] true
set status.girl_rescued[2] true
set status.girl_rescued[3] true
set status.girl_rescued[4] true
set status.girl_rescued[5] true
set status.girl_rescued[7] true
travel 60
travel 64
use GLIDE_HANGER OnClickRope
expect status.item_status[3] == 2
expect played(113) == 5
expect status.sensei_waiting_kako == true
expect status.girl_void[1] == true
expect status.girl_void[5] == true
expect status.girl_void[7] == false
expect heart[1] == void
expect heart[4] == void
expect status.someone_empty_gate == false
tap OnClickSensei
expect windows == notice
answer ok

# The chest is shut while Kako is away, and the telepod still works.
tap OnClickDoor(65)
expect stage == chapel_3f_2
tap OnClickChest
expect windows == notice
answer ok
expect targets(ClickItem) == 0
travel 61
expect targets(OnClickTelepodStep) == 1
expect status.telepod_malfunction == false

# Kako rescued (at the gate, in the game): the telepod breaks as the player
# walks in, and stays broken; the chest stands open with the hair; the rope
# has the dummy hook.
set status.girl_rescued[0] true
travel 62
travel 61
expect status.telepod_malfunction == true
expect targets(OnClickTelepodStep) == 0
travel 65
expect targets(OnClickChest) == 0
expect targets(ClickItem) == 1
travel 64
expect targets(OnClickDummyHook) == 1
expect targets(OnClickSensei) == 0
