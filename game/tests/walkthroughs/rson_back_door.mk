# The gear lever pulled on with Rson still tied: the saw cuts her, the grill
# door shuts the corridor's way in, and she bleeds for 28 steps. The player
# leaves by the back door to the hall and comes back the same way, the lever
# still on: the buzz-saw room is never shut to a player bringing the suture.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5
travel Room_3f_2_ex
tap OnClickGearLever(true)
wait 8
expect status.buzzsaw_cut_body == true
expect targets(OnClickWayPoint_Right) == 0
arrow down
expect stage == Ev_3f_ex
travel Room_3f_3_ex
expect targets(OnClickWayPoint_Left) == 0
travel Room_3f_2_ex
expect stage == Room_3f_2_ex
expect status.gear_lever_on == true
expect status.girl_rson_hp == 24
