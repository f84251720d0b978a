# The spit-out with two girls left after Kako: Kako spits Omiyo out and
# dies, the music starts, and red Omiyo's walk to the pedestal fades into
# Omiyo's gun (81), which ends in ending E. The game starts in the vestry
# (58) with the clocks already set.
new-game
tap OnButtonClose
set status.current_stage_id 58
set status.step_count 1
set status.girl_rescued[0] true
set status.girl_rescued[1] true
set status.girl_rescued[5] true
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
expect status.girl_dead[0] == true
expect stage == EpilogueOmiyoGun
expect ended == 5
