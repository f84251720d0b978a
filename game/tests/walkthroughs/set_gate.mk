# set writes the live progress record, so a walkthrough can open a gate
# without playing its puzzle: with the rope ladder recorded as hooked, the
# rooftop edge (36) is laid out with its down arrow shown and the hook's
# target gone, as after the puzzle. Nothing is used up and nothing is stored.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
expect status.set_rope_ladder_rf == true
travel 36
expect targets(OnClickWayPoint_Down) == 1
expect targets(SetLadderHook) == 0
expect status.item_status[1] == 0
expect slots == [0,0,0,0]

# Shut again, the edge laid out anew hides the arrow.
set status.set_rope_ladder_rf false
arrow right
arrow left
expect targets(OnClickWayPoint_Down) == 0
expect targets(SetLadderHook) == 1

# Open once more, and laid out anew, the way down leads to the main gate,
# which travel finds by its script's name.
set status.set_rope_ladder_rf true
arrow right
travel _1f_main_gate
expect stage == _1f_main_gate
expect stage == 38
