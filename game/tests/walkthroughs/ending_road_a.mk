# Ending A, straight from the credits: the yard telepod stepped into with
# nobody rescued. Off the roof, the power for the tree pot, the bolt cutter
# for the towers' tool holders, the scissors for the ivy; then the booth
# with its start setting, 3 and 4, which leads nowhere. The warp breaks
# down, credits roll A runs over the end of the game, and with nobody
# rescued it records ending A. No extra shelf opens.
new-game
tap OnButtonClose
play roads/opening.mk

# The bolt cutter out of the third-floor shutter; Yagami stays on the car's
# roof, and nobody is rescued on this road.
play roads/cutter.mk
play roads/to_the_yard.mk

# The booth with its dials as they were, 3 and 4: the warp breaks down and
# the credits roll over the yard.
expect status.telepod_indicator_l == 3
expect status.telepod_indicator_r == 4
tap OnClickGate
wait-until ended == 1 40
expect stage == Yard_telepod_ex
expect config.ending_achievement[1] == true
expect config.extra_shelf_status == [0,0,0,0]
expect status.girl_rescued == [false,false,false,false,false,false,false,false]

play roads/new_game_again.mk
expect config.ending_achievement[1] == true
