# The general glide-down: with some girls rescued but not the teacher's six,
# and Kako not come to spit, every rescued girl glides down the rope, one a
# second; a second after the last, credits roll B scrolls and ending B is
# recorded. The game starts in the vestry (58) with the clocks already set.
new-game
tap OnButtonClose
set status.current_stage_id 58
set status.step_count 1
set status.girl_rescued[1] true
set status.girl_rescued[2] true
set status.girl_rescued[6] true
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
expect played(113) == 2
expect ended == 2
expect config.ending_achievement[2] == true
expect status.girl_void[1] == false
expect status.sensei_waiting_kako == false
