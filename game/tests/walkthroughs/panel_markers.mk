# The underground panel room (50): a telepod marker set in a socket adds its
# number to that side's dial of the yard telepod. With marker 1 on the left
# and marker 3 on the right, the dials 2 and 4 read 3 and 7, and the booth
# sends the player to the corridor's booth (73).
#
# Marker 1 lies on the ledge outside Cson's window (16), marker 3 comes from
# the chapel (both other areas'); the wall's bomb has gone off (bomb.mk).
# The ways between are walked as a quit on the stage they lead to and a
# continue there.
new-game
tap OnButtonClose
arrow left
set status.current_stage_id 16
back
answer yes
restart
continue
pick TELEPOD_MARKER_1

set status.used_bomb_on_wall true
set status.current_stage_id 50
back
answer yes
restart
continue
expect stage == Under_panelroom_ex
expect targets(ClickItem) == 0
use TELEPOD_MARKER_1 OnClickMarkerTarget_L
expect status.telepod_additional_l == 1
expect status.item_status[30] == 0
expect played(137) == 1
expect targets(ClickItem) == 1

# Taken out, the marker empties its socket; set again, it fills it.
pick TELEPOD_MARKER_1
expect status.telepod_additional_l == 0
use TELEPOD_MARKER_1 OnClickMarkerTarget_L
expect status.telepod_additional_l == 1

# The chapel's marker 3 in the right socket: both show.
set status.telepod_additional_r 3
arrow right
arrow left
expect targets(ClickItem) == 2

set status.remove_ivy true
set status.current_stage_id 55
back
answer yes
restart
continue
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
expect status.telepod_indicator_l == 2
expect status.telepod_indicator_r == 4
tap OnClickGate
wait 3
expect stage == 73
