# Continue after a saved game: the back key's quit question saves where the
# player stands; the next launch offers Continue, which resumes the stage,
# the step count and the slots, and takes the first snapshot of the loaded
# state.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
expect stage == 36

# The back key opens the quit question; a second press closes it.
back
expect windows == exitinfo
back
expect windows == ""
back
expect dialog == "Leave Murkhold?\nWhere you stand now is kept."
answer yes

restart
continue
expect stage == 36
expect status.step_count == 2
expect slots == [1,0,0,0]
expect status.item_status[1] == 1
expect status.kitchen_storage_open == true
expect quicksaves == 1
expect windows == ""

# The resumed game plays on from there.
arrow right
expect stage == 35
expect status.step_count == 3
expect targets(ClickItem) == 0
