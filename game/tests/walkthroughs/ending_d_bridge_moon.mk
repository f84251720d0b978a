# Ending D from Kako's leap at the chapel's dummy hook: the teacher's six
# rescued and Kako too, the game continued on the bridge. Kako runs over the
# bridge to her music, credits roll D fades to the last moon, and ending D is
# recorded, opening an extra shelf.
new-game
tap OnButtonClose
set status.step_count 120
set status.girl_rescued [true,true,true,true,true,true,false,true]
set status.sensei_waiting_kako true
set status.current_stage_id 85
back
answer yes
restart
continue
expect stage == KakoBridge
wait-until stage == KakoLastMoon 30
expect ended == 0
wait-until ended == 4 4
expect config.ending_achievement[4] == true
expect config.extra_shelf_status == [1,0,0,0]
expect heart[0] == rescued

wait 2.5
tap OnClickGameOver
expect scene == 0
