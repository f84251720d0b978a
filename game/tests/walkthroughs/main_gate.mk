# The way off the roof ends at the main gate (38), shut: Someone lies
# beyond its bars, out of reach. Its lever raises it; only then does the
# up arrow lead into the first-floor hall (1), whose down arrow leads back
# out. Lowered again on Someone left lying there, it shuts on a scream.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
use ROPE_LADDER SetLadderHook
arrow down
expect stage == _1f_main_gate
expect targets(OnClickWayPoint_Up) == 0

tap ClickItem
expect dialog == "It is on the other side of the gate.\nYou can't reach it."
answer ok

tap OnClickLever
expect status.main_gate_open == true
wait 0.5
expect played(120) == 1
expect played(64) == 1
wait 2
expect targets(OnClickWayPoint_Up) == 1

# Into the hall and back out through the open gate.
arrow up
expect stage == Ev_1f_ex
expect targets(OnClickWayPoint_Down) == 1
arrow down
expect stage == 38

# Lowered on Someone never taken, the gate shuts on its scream.
tap OnClickLever
expect status.main_gate_open == false
expect targets(OnClickWayPoint_Up) == 0
wait 2
expect played(126) == 1
expect played(127) == 1

# Raised again, Someone can be taken, and lowering it is quiet.
tap OnClickLever
wait 2.5
pick SOMEONE
expect status.item_status[23] == 1
tap OnClickLever
wait 2
expect played(126) == 0
expect played(127) == 1
