# The telepod malfunction: the yard booth (55) stepped into with its start
# setting, 3 and 4, which leads nowhere. The warp plays and breaks down; the
# credits roll over the end of the game, nothing is saved any more, the game
# takes no more taps, and with nobody rescued the roll records ending A.
#
# The rope ladder and the ivy are other walkthroughs' work: set as done.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.remove_ivy true
travel Yard_telepod_ex
expect status.step_count == 6
expect quicksaves == 6
tap OnClickGate
wait 3
expect stage == Yard_telepod_ex
expect status.step_count == 6
expect played(53) == 1
expect targets(OnClickWayPoint_Up) == 0
expect targets(OnClickTelepodWay) == 0
expect quicksaves == 6

# The credits roll A rolls for 25 s; with nobody rescued it records ending A.
wait-until ended == 1 40
expect config.ending_achievement[1] == true
