# The glide-down when Kako, rescued after eating Someone, comes along: she
# does not glide but walks in from the side and spits Omiyo out, and dies.
# With only one other girl rescued, red Omiyo sits down on the pedestal and
# the game is over: ending H. The game starts in the vestry (58) with the
# clocks already set.
new-game
tap OnButtonClose
set status.current_stage_id 58
set status.step_count 1
set status.girl_rescued[0] true
set status.girl_rescued[1] true
set status.someone_eaten_by_kako true
set status.clock_hand_1 3
set status.clock_hand_2 7
set status.clock_hand_3 2
back
answer yes
restart
continue
pick GLIDE_HANGER
travel 64
use GLIDE_HANGER OnClickRope
expect played(113) == 1
expect played(160) == 1
expect played(152) == 1
expect played(4) == 1
expect status.girl_dead[0] == true
expect status.girl_rescued[0] == false
expect heart[0] == dead
expect status.sensei_waiting_kako == false
expect ended == 8
expect config.ending_achievement[8] == true
