# Ending E after Kako spat Omiyo out at the pedestal with two more girls
# rescued: red Omiyo walks through the scene firing. Every rescued girl but
# Kako dies, the teacher first; credits roll E records ending E.
new-game
tap OnButtonClose
set status.step_count 90
set status.girl_rescued[0] true
set status.girl_rescued[1] true
set status.girl_rescued[7] true
set status.current_stage_id 81
back
answer yes
restart
continue
expect stage == EpilogueOmiyoGun
wait-until status.girl_dead[7] == true 6
expect status.girl_dead[1] == true
expect status.girl_rescued[0] == true
wait 1
expect heart[7] == dead
expect heart[1] == dead
expect heart[0] == rescued
expect played(162) == 1
wait-until ended == 5 35
expect config.ending_achievement[5] == true
expect config.extra_shelf_status == [1,0,0,0]

wait 2.5
tap OnClickGameOver
expect scene == 0
