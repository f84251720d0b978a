# Part of the ending roads, on the fourth floor with the rib spreader and the
# bolt cutter in hand. The screw-key box (30): screws 1, 4, 3 and 2 pulled
# with the cover shut open it on the surgical suture; taken, the cover
# shuts, and its switch opens it again on the red key.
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
