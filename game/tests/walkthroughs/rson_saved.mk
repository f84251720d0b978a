# Rson lies tied under the buzz saw (14). Unlocked with the red key from the
# screw-key box (30) before the gear lever is touched, the tie snaps piece
# by piece and she climbs off the table; the lever then runs the saw empty,
# and she is rescued unharmed. The screw-key box is on the fourth floor,
# which only the elevator reaches: Yagami is taken off the car's roof first.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5
travel Ev_3f_ex
pick BOLT_CUTTER
travel Ev_1f_ex
tap OnClickEvShutter
arrow up
tap OnClickGirl_yagami
answer yes

tap OnClickEvShutter
tap MoveFloor(26)
expect stage == Ev_4f_ex
travel 30
tap OnClickSwitch
pick RED_KEY
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(17)
expect stage == Ev_3f_ex

travel Room_3f_2_ex
use RED_KEY UnlockTrap
expect status.buzzsaw_released == true
expect status.item_status[7] == 2
wait 1.5
expect played(150) == 1
expect played(30) == 4
expect targets(OnClickGirl) == 0
expect targets(RescureGirl) == 1

# The saw comes down onto the empty table.
tap OnClickGearLever(true)
expect status.gear_lever_on == true
expect status.buzzsaw_cut_body == false
wait 1.2
expect played(29) == 1
expect played(50) == 0
expect targets(OnClickWayPoint_Right) == 0

tap RescureGirl
expect played(78) == 1
answer yes
expect status.girl_rescued[1] == true
expect heart[1] == rescued
expect targets(RescureGirl) == 0
