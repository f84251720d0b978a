# Quick load: every step takes a snapshot (eleven are kept). The step counter
# offers the quick load once ten snapshots existed when a step was taken; its
# question goes back to the oldest snapshot, ten steps ago, and a second tap
# on the counter closes the question instead.
new-game
tap OnButtonClose
tap OnClickDoor
expect stage == 35
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
tap OnClickDoor
expect status.step_count == 10
expect quicksaves == 10
expect targets(OnButtonStep) == 0
expect stage == 32

arrow right
expect stage == 34
expect status.step_count == 11
expect quicksaves == 11
expect targets(OnButtonStep) == 1

tap OnButtonStep
expect windows == confirm
expect dialog == "Turn back time?\nYou return to where you stood ten steps ago."
tap OnButtonStep
expect windows == ""
expect status.step_count == 11

# Yes loads the main scene again on the snapshot of step 1: on the kitchen
# side, before the rope ladder was taken.
tap OnButtonStep
answer yes
expect status.step_count == 1
expect stage == 35
expect slots == [0,0,0,0]
expect status.item_status[1] == 0
expect status.kitchen_storage_open == false
expect quicksaves == 1
expect targets(OnButtonStep) == 0
