# Yagami rides trapped on the elevator car's roof. Ridden up to the fourth
# floor (26) with her on it, the car crushes her at once: her heart shows
# dead and the fourth-floor hall shakes as the car arrives. Later the car
# shows her body instead of her rattling the shutter.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5
travel Ev_3f_ex
pick BOLT_CUTTER

tap OnClickEvShutter
expect status.ev_level == 3
tap MoveFloor(26)
expect played(44) == 1
expect played(158) == 1
expect status.girl_dead[5] == true
expect stage == Ev_4f_ex
expect status.standby_stage_shake == false
expect heart[5] == dead

# Down to the second floor: the car stands in the doorway, her body on its
# roof above; from the third-floor hall the roof is in view, and nothing
# rattles the shutter any more.
tap OnClickEvShutter
tap MoveFloor(5)
expect stage == Ev_2f_ex
expect status.ev_level == 2
arrow up
expect stage == Ev_3f_ex
wait 3
expect played(25) == 0
expect targets(OnClickGirl_yagami) == 0
