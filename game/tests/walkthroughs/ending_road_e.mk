# Ending E, Omiyo's gun: Kako fed with Someone, then rescued with two more
# girls. Off the roof, the power for the tree pot, Someone taken from beyond
# the open gate, Yagami off the elevator car's roof; Agatsuma let out of the
# zombie capsule and Someone set in her place, raised to Kako on the roof.
# Then the chapel by the yard telepod, the hanger and the clocks: on the
# rope Kako walks in instead of gliding, spits Omiyo out and dies; red
# Omiyo walks on into Omiyo's gun (81), where every other rescued girl
# dies, and credits roll E records ending E, opening the first extra shelf.
new-game
tap OnButtonClose
play roads/opening.mk

# Someone lies beyond the open gate (38): taken along.
travel _1f_main_gate
pick SOMEONE
play roads/cutter.mk
play roads/yagami.mk
play roads/agatsuma.mk
expect status.girl_dead[5] == false
play roads/kako_eats_someone.mk
play roads/to_the_yard.mk
play roads/glide_ready.mk

# Up the ladder to the rope (64). Kako ate Someone, so she comes along
# walking, spits Omiyo out and dies; with Agatsuma and Yagami rescued red
# Omiyo's walk fades into Omiyo's gun, which kills them both, and the
# credits roll over it.
travel chapel_3f_1
use GLIDE_HANGER OnClickRope
expect stage == EpilogueOmiyoGun
expect status.girl_dead == [true,false,false,true,false,true,false,false]
expect ended == 5
expect config.ending_achievement[5] == true
expect config.extra_shelf_status == [1,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[5] == true
expect config.extra_shelf_status == [1,0,0,0]
