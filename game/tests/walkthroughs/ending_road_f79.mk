# Ending F after the lost dinner battle, then Omiyo's end (79). The road of
# ending D and more (roads/road_f.mk): every girl rescued, Omiyo purified by
# the mother's film, Tanaka at the chapel's rope. The dinner table and the
# dinner battle, where SPECIAL is tapped only outside Omiyo's pose, so the
# teacher keeps her strength; Kako with Tanaka records ending F, and behind
# the game-over screen Omiyo's end retitles it. The extra library stays
# shut.
new-game
tap OnButtonClose
play roads/road_f.mk

# SPECIAL tapped while the sword still charges throws the charge away: no
# hit, and the teacher wins.
wait 6
tap OnClickSpecial
expect played(146) == 0

# The roll ends in Kako with Tanaka (84): ending F, the first extra shelf;
# then Omiyo's end (79), and the extra library stays shut.
wait-until stage == KakoWithTanaka 90
expect played(146) == 0
wait-until ended == 6 14
expect config.ending_achievement[6] == true
expect config.extra_shelf_status == [1,0,0,0]
wait-until stage == EpOmiyoDied 3
wait 3.5
expect config.release_ex_library == 0

play roads/new_game_again.mk
expect config.ending_achievement[6] == true
expect config.release_ex_library == 0
