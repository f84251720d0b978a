# Ending F after the won dinner battle, then the seal breaks (77). The road
# of ending D and more (roads/road_f.mk): every girl rescued, Omiyo purified
# by the mother's film, Tanaka at the chapel's rope. The dinner table and
# the dinner battle, won with three specials each in the half second of
# Omiyo's pose; Kako with Tanaka records ending F, and behind the game-over
# screen the seal breaks and opens the extra library for good.
new-game
tap OnButtonClose
play roads/road_f.mk
play roads/battle_won.mk

play roads/new_game_again.mk
expect config.ending_achievement[6] == true
expect config.release_ex_library == 1
