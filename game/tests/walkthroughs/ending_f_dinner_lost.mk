# Ending F with the dinner battle lost: SPECIAL tapped only outside Omiyo's
# pose, which throws the charge away, so the teacher keeps her strength.
# After Kako meets Tanaka the game-over screen is retitled by Omiyo's end,
# and the extra library stays shut.
new-game
tap OnButtonClose
set status.step_count 150
set status.girl_rescued [true,true,true,true,true,true,true,true]
set status.sensei_waiting_kako true
set status.current_stage_id 87
back
answer yes
restart
continue
expect stage == DinnerBattle
wait 6
tap OnClickSpecial
expect played(146) == 0
wait-until stage == KakoWithTanaka 60
expect played(146) == 0
wait-until ended == 6 14
wait-until stage == EpOmiyoDied 3
expect config.release_ex_library == 0
expect config.ending_achievement[6] == true

wait 2.5
tap OnClickGameOver
expect scene == 0
