# Part of the ending roads, played from the roof (32) just after a new game:
# the rope ladder in the kitchen table's storage (35), hooked at the edge
# (36), is the way down the front wall to the main gate (38). The gate's
# lever raises it: the way into the building is open.
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
use ROPE_LADDER SetLadderHook
arrow down
expect stage == _1f_main_gate
tap OnClickLever
wait 2.5
expect status.main_gate_open == true
