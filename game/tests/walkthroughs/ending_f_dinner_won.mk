# Ending F after Tanaka at the chapel's rope, Omiyo winning the dinner battle:
# the teacher serves the table and Kako walks off to the battle; Omiyo's
# three special attacks, each tapped in the half second of her pose, defeat
# the teacher. Kako meets Tanaka, ending F is recorded, and behind the
# game-over screen the seal breaks and opens the extra library for good.
new-game
tap OnButtonClose
set status.step_count 150
set status.girl_rescued [true,true,true,true,true,true,true,true]
set status.sensei_waiting_kako true
set status.current_stage_id 88
back
answer yes
restart
continue
expect stage == DinnerTable
wait-until stage == DinnerBattle 30

# The three specials in Omiyo's poses win; credits roll C leads on to Kako
# with Tanaka, and the seal breaks.
play roads/battle_won.mk
expect ended == 6

tap OnClickGameOver
expect scene == 0
