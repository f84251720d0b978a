# The chapel's telepod: telepod marker 3 lies beside it, and its step warps
# the player back to the yard telepod (55), one step. The game starts at
# the telepod (61).
new-game
tap OnButtonClose
set status.current_stage_id 61
set status.step_count 1
back
answer yes
restart
continue
expect stage == chapel_2f_2
pick TELEPOD_MARKER_3
expect slots == [31,0,0,0]
tap OnClickTelepodStep
expect targets(OnClickWayPoint_Left) == 0
wait 2
expect played(82) == 1
expect played(52) == 1
expect played(53) == 1
expect stage == 55
expect status.step_count == 2
