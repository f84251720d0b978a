# After the teacher's wait, with Kako rescued and Someone purified, Tanaka
# waits at the rope. A tap on him (taps stay open, only the arrows go) sends
# him gliding down; hungry Kako walks in, crouches, leaps off after him, and
# the screen fades into the dinner table (88). The chest stands open but
# holds no hair once Someone is purified.
new-game
tap OnButtonClose
set status.current_stage_id 65
set status.step_count 1
set status.sensei_waiting_kako true
set status.girl_rescued[0] true
set status.someone_purified true
back
answer yes
restart
continue
expect stage == chapel_3f_2
expect targets(OnClickChest) == 0
expect targets(ClickItem) == 0
arrow down
expect stage == chapel_3f_1
expect targets(OnClickTanaka) == 1
expect targets(OnClickDummyHook) == 0
tap OnClickTanaka
expect targets(OnClickWayPoint_Down) == 0
expect targets(OnClickTanaka) == 0
wait 3
expect stage == 88
expect played(113) == 1
expect played(131) == 1
