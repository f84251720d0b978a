# Ending A through the broken telepod: the yard telepod stepped into with its
# start setting, 3 and 4, after a girl has been rescued. Off the roof, the
# power for the tree pot, Yagami taken off the elevator car's roof, the bolt
# cutter for the towers' tool holders, the scissors for the ivy. The warp
# breaks down and credits roll A runs; with a girl rescued it fades on to
# the broken telepod (80), where her face forms, and ending A is recorded.
new-game
tap OnButtonClose
play roads/opening.mk
play roads/cutter.mk
play roads/yagami.mk
play roads/to_the_yard.mk

# The booth with its dials as they were, 3 and 4: the warp breaks down and
# the credits roll. Yagami is rescued, so the roll does not end the game:
# the screen fades to the broken telepod, where her face forms.
tap OnClickGate
wait-until stage == EpilogueTelepodError 40
expect ended == 0
wait-until ended == 1 12
expect anim(Booth/Face) == yagami
expect config.ending_achievement[1] == true
expect config.extra_shelf_status == [0,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[1] == true
