# J. Blair caught: the mattress from the bedroom (25) laid out at the east
# tower's entrance (43), below the fourth floor's right wall, breaks her
# fall when the thrown cocklebur knocks her off (27); she lies on it until
# she is rescued there.
#
# The ways between the areas belong to others (the bedroom's door, the
# elevator, the front door): each is walked as a quit on the stage it leads
# to and a continue there.
new-game
tap OnButtonClose
arrow left
set status.current_stage_id 25
back
answer yes
restart
continue
pick MATTRESS

set status.current_stage_id 43
back
answer yes
restart
continue
expect stage == east_tower_entrance_ex
use MATTRESS OnClickGround
expect status.layout_mattress == true
expect status.item_status[8] == 2
expect played(47) == 1
arrow down
pick COCKLEBUR

set status.current_stage_id 26
back
answer yes
restart
continue
travel _4f_outside_r_ex
use COCKLEBUR OnClickGirl
expect status.fall_jack == true
# The burr's flight up to her takes a moment.
expect targets(OnClickGirl) == 1
wait 2
expect targets(OnClickGirl) == 0
expect played(45) == 1
expect played(75) == 1
expect played(46) == 0
expect status.girl_dead[4] == false
expect heart[4] == captive

set status.current_stage_id 43
back
answer yes
restart
continue
expect targets(OnClickGirl) == 1
tap OnClickGirl
expect played(91) == 1
answer yes
expect status.girl_rescued[4] == true
expect heart[4] == rescued
expect targets(OnClickGirl) == 0
