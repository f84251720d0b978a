# Part of the ending roads, with the mattress in hand and the tree pot sunk.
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
expect status.fall_jack == true
expect status.girl_dead[4] == false
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(1)
travel east_tower_entrance_ex
tap OnClickGirl
answer yes
expect status.girl_rescued[4] == true
