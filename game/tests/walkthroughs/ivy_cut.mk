# The ivy on the yard's west gate (47): the garden scissors from the west
# tower's holder cut it away, snip by snip, and once it is gone the way down
# leads to the yard telepod (55).
#
# Down from the roof by the rope ladder, past the flower bed into the west
# tower, taking the pickaxe by its door. The scissors' holder opens once the bolt cutter is locked in the
# east tower's, across grounds that are another area's: set as done here.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
use ROPE_LADDER SetLadderHook
set status.west_tower_lockbar_release true
travel west_tower_entrance_ex
pick PICKAXE
tap OnClickDoor(19)
expect stage == WestTower_1F_ex
pick GARDEN_SCISSORS

travel Yard_west_gate
expect targets(OnClickWayPoint_Down) == 0
use PICKAXE OnClickIvyGate
tap OnClickIvyGate
expect status.remove_ivy == false
use GARDEN_SCISSORS OnClickIvyGate
expect status.remove_ivy == true
expect targets(OnClickIvyGate) == 0
wait 2.5
expect played(81) == 4
expect targets(OnClickWayPoint_Down) == 1
expect slots[1] == 21

arrow down
expect stage == Yard_telepod_ex
arrow up
expect targets(OnClickWayPoint_Down) == 1
expect targets(OnClickIvyGate) == 0
