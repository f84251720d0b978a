# The coupled lock bars of the two towers' tool holders: the bolt cutter
# set in the east holder (44) is locked in and frees the garden scissors in
# the west one (19); the scissors set back lock themselves in and free the
# cutter. Only one of the two tools goes with the player at a time.
#
# The bolt cutter comes from the third floor's jammed shutter (another
# area's): it starts here left free in the east holder. The grounds between
# the towers are another area's too (the sunk tree pot): the walks between
# the holders are a quit on the other tower's stage and a continue there.
new-game
tap OnButtonClose
arrow left
set status.chain_cutter_place 3
set status.current_stage_id 44
back
answer yes
restart
continue
expect stage == east_tower_1f_ex
pick BOLT_CUTTER
expect status.chain_cutter_place == 1
use BOLT_CUTTER OnClickItemStore
expect status.chain_cutter_place == 3
expect status.west_tower_lockbar_release == true
expect played(59) == 1
expect played(101) == 1
expect slots == [0,0,0,0]
# Locked in: the cutter takes no tap.
expect targets(ClickItem) == 0

set status.current_stage_id 19
back
answer yes
restart
continue
expect stage == WestTower_1F_ex
pick GARDEN_SCISSORS
expect played(16) == 1
expect slots == [21,0,0,0]

set status.current_stage_id 44
back
answer yes
restart
continue
expect targets(ClickItem) == 0

set status.current_stage_id 19
back
answer yes
restart
continue
use GARDEN_SCISSORS OnClickStore
expect status.west_tower_lockbar_release == false
expect status.item_status[21] == 0
expect targets(ClickItem) == 0

set status.current_stage_id 44
back
answer yes
restart
continue
pick BOLT_CUTTER
expect status.chain_cutter_place == 1
expect slots == [4,0,0,0]
