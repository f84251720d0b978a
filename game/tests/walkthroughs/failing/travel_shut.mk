# A travel whose way is shut by a gate walks as far as the templates promise,
# then fails naming the gate: the rooftop edge (36) shows its down arrow
# only once a rope ladder hangs from the hook.
# exit: 1
# output: travel_shut\.mk:11: travel 38: no way open from 36 to 38; route so far 32 -\(tap OnClickDoor\)-> 35 -\(arrow left\)-> 36;
# output: shut on the way:
# output:     36 arrow down -> 38: gate "set_rope_ladder_rf: a rope ladder hangs from the hook"
# output: 36 \(stood on\): arrow right -> 35;
new-game
tap OnButtonClose
travel 38
