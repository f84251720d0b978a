# Part of the ending roads, on the fourth floor with the elevator free: the
# screw-key box (30), whose switch opens the cover on the red key. Down by
# the elevator to the third floor, where the red key unlocks Rson's tie on
# the buzz-saw table (14) before the gear lever has ever run the saw: she
# climbs off it unharmed.
travel ScrewKeyBox
tap OnClickSwitch
pick RED_KEY
travel Ev_4f_ex
tap OnClickEvShutter
tap MoveFloor(17)
travel Room_3f_2_ex
use RED_KEY UnlockTrap
wait 1.5
expect status.buzzsaw_released == true
