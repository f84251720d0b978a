# Ending C, the bear: J. Blair the only girl rescued. She clings to the
# fourth floor's outside wall; the mattress from the bedroom laid out below
# her at the east tower's entrance catches her when the cocklebur knocks
# her off. Nobody else is rescued, and Yagami rides the elevator car to
# her death. Then the chapel by the yard telepod, the clocks for its
# ladder, the flag panel set to 394 for the bridge, and a tap on the bear
# at the terminal: the bear walks off with J. Blair into the snow, and the
# satellite records ending C, opening the first extra shelf.
new-game
tap OnButtonClose
play roads/opening.mk
play roads/cutter.mk

# Yagami still rides on the car's roof: the ride up to the fourth floor
# (26) crushes her.
tap OnClickEvShutter
tap MoveFloor(26)
expect status.girl_dead[5] == true

# The red key frees Rson, and she is left in the buzz-saw room; the gear
# lever on opens the corridor's right door to the bedroom (25), where the
# mattress lies on the bed.
play roads/red_key.mk
tap OnClickGearLever(true)
wait 1.5
travel Room_3f_4_ex
pick MATTRESS
play roads/jblair.mk
play roads/holder.mk
play roads/ivy.mk
play roads/to_the_chapel.mk
play roads/clocks.mk
play roads/bridge.mk

# Across the bridge to the terminal (76). J. Blair alone: a tap on the bear
# and it stands up; the snow road, J. Blair's sneeze, the snow's credits
# and the satellite play out with taps held off, to ending C.
travel blair_3f_term
tap OnClickKuma
expect played(130) == 1
expect stage == EpServerRoom
expect ended == 3
expect config.ending_achievement[3] == true
expect config.extra_shelf_status == [1,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[3] == true
expect config.extra_shelf_status == [1,0,0,0]
