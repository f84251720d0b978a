# The starting rooftop's gray door leads to the kitchen side (35): one faded
# stage change, one step counted, the first quick-save snapshot taken. The
# kitchen side's own gray door leads back, and the tutorial does not return.
new-game
tap OnButtonClose
tap OnClickDoor
expect stage == 35
expect status.step_count == 1
expect quicksaves == 1
expect status.current_stage_id == 35

tap OnClickDoor
expect stage == 32
expect status.step_count == 2
expect quicksaves == 2
expect windows == ""
