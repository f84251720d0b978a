# The gear lever pulled on with Rson still tied brings the buzz saw down
# into her: she bleeds, step by step, until sutured. The rib spreader, taken
# from the car's floor seen from the second-floor hall, opens her ribs on a
# plastic bomb; pulled out, it leaves her one step to live, and walking out
# of the room unsutured kills her.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5
travel Ev_2f_ex
pick RIB_SPREADER

travel Room_3f_2_ex
tap OnClickGirl
expect windows == ""
tap OnClickGearLever(true)
expect status.buzzsaw_cut_body == true
expect status.buzzsaw_on == true
wait 6
expect played(50) == 1
expect played(29) == 1
expect status.girl_rson_hp == 28

# The lever back off opens the grill door again (the saw runs only once);
# out to the corridor and back in costs her two steps of life.
tap OnClickGearLever(false)
expect status.gear_lever_on == false
expect played(50) == 0
arrow right
expect stage == Room_3f_3_ex
arrow left
expect stage == Room_3f_2_ex
expect status.girl_rson_hp == 26

use RIB_SPREADER OnClickGirl
expect status.use_forceps == true
expect played(32) == 1
expect played(49) == 1
wait 2.1
pick PLASTIC_BOMB
expect played(33) == 1
expect played(51) == 1
expect status.girl_rson_hp == 1
expect status.girl_dead[1] == false

arrow down
expect status.girl_dead[1] == true
expect played(74) == 1
expect heart[1] == dead
