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

# The pose comes when the sword's charge is full; SPECIAL then strikes.
wait-until anim(Base/Omiyo) == waza 16
tap OnClickSpecial
expect played(146) == 1
wait-until anim(Base/Omiyo) == waza 12
tap OnClickSpecial
expect played(146) == 1
wait-until anim(Base/Omiyo) == waza 12
tap OnClickSpecial
expect played(146) == 1

# Credits roll C leads on to Kako with Tanaka.
wait-until stage == KakoWithTanaka 60
wait-until ended == 6 14
expect config.ending_achievement[6] == true
expect config.extra_shelf_status == [1,0,0,0]
wait-until stage == EpBreakSeal 3
wait 3.5
expect played(147) == 1
expect config.release_ex_library == 1
expect ended == 6

tap OnClickGameOver
expect scene == 0
