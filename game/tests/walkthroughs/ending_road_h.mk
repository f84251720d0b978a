# Ending H, the pedestal: Kako fed with Someone and rescued with only one
# other girl. Agatsuma must leave the zombie capsule for Someone to take her
# place, so she is the one; Yagami, still on the elevator car's roof, is
# crushed when it rides up to the fourth floor. On the chapel's rope Kako
# walks in, spits Omiyo out and dies; with fewer than two girls left red
# Omiyo sits down on the pedestal and ending H is recorded. No extra shelf
# opens.
new-game
tap OnButtonClose
play roads/opening.mk

# Someone lies beyond the open gate (38): taken along.
travel _1f_main_gate
pick SOMEONE
play roads/cutter.mk

# The car is called down to the first floor and ridden up with Yagami still
# on its roof: she is crushed on the way.
play roads/agatsuma.mk
expect status.girl_dead[5] == true
play roads/kako_eats_someone.mk
play roads/to_the_yard.mk
play roads/glide_ready.mk

# Up the ladder to the rope (64). Kako ate Someone: she walks in, spits
# Omiyo out and dies, which leaves Agatsuma alone; red Omiyo sits down on
# the pedestal and the game is over.
travel chapel_3f_1
use GLIDE_HANGER OnClickRope
expect stage == chapel_3f_1
expect status.girl_dead[0] == true
expect status.girl_rescued[3] == true
expect ended == 8
expect config.ending_achievement[8] == true
expect config.extra_shelf_status == [0,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[8] == true
