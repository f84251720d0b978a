# After the teacher's wait, with Kako rescued and Someone not purified, a
# dummy hook hangs on the rope. A tap on it (taps held off from here) brings
# hungry Kako in; she crouches and leaps off, and the scene cuts to Kako on
# the bridge (85), which goes on to the last moon and ending D.
new-game
tap OnButtonClose
set status.current_stage_id 64
set status.step_count 1
set status.girl_rescued [true,true,true,true,true,true,false,true]
set status.sensei_waiting_kako true
back
answer yes
restart
continue
expect targets(OnClickDummyHook) == 1
expect targets(OnClickSensei) == 0
tap OnClickDummyHook
expect played(131) == 1
expect stage == KakoLastMoon
expect ended == 4
