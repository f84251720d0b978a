# A pickup: the kitchen table's storage holds the rope ladder. A tap on it
# asks whether to take it; no leaves it lying, yes puts it into the first
# slot. Using it on the rooftop edge's hook consumes it and shows the way down.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
expect status.kitchen_storage_open == true
expect played(28) == 1

tap ClickItem
expect windows == iteminfo
expect dialog == "Rope Ladder\nTake it with you?"
expect played(8) == 1
answer no
expect windows == ""
expect slots == [0,0,0,0]
expect status.item_status[1] == 0

pick ROPE_LADDER
expect slots == [1,0,0,0]
expect status.item_status[1] == 1
expect targets(ClickItem) == 0
# Picking up is no step.
expect status.step_count == 1

# The hook takes only a rope ladder, and only when it is selected.
travel 36
tap SetLadderHook
expect status.set_rope_ladder_rf == false
use ROPE_LADDER SetLadderHook
expect status.set_rope_ladder_rf == true
expect status.item_status[1] == 2
expect slots == [0,0,0,0]
expect played(11) == 1
expect targets(OnClickWayPoint_Down) == 1

# The ladder stays hooked when the stage is entered again.
arrow right
arrow left
expect targets(OnClickWayPoint_Down) == 1
