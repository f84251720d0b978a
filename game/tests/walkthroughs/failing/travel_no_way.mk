# travel plans over the ways open where the player stands and the ways the
# other stages' templates have; it walks to the edge of what it knows, and
# with no open way leading on it fails, naming the gates that shut the ways
# on toward the goal, then the stages within reach and their ways.
# exit: 1
# output: travel_no_way\.mk:14: travel 40: no way open from 36 to 40; route so far 32 -\(tap OnClickDoor\)-> 35 -\(arrow left\)-> 36;
# output: shut on the way:
# output:     36 arrow down -> 38: gate "set_rope_ladder_rf: a rope ladder hangs from the hook"
# output: the stages within reach and their ways:
# output: 36 \(stood on\): arrow right -> 35;
new-game
tap OnButtonClose
# Stage 40 is beyond the rooftop, and no rope ladder hangs from its edge yet.
travel 40
