# travel plans over the ways open where the player stands and the ways the
# other stages' templates have; it walks to the edge of what it knows, and
# with no open way leading on it fails, naming the stages within reach and
# their ways.
# exit: 1
# output: travel_no_way\.mk:11: travel 40: no way open from 36 to 40; route so far 32 -\(tap OnClickDoor\)-> 35 -\(arrow left\)-> 36;
# output: the stages within reach and their ways:
new-game
tap OnButtonClose
# Stage 40 is beyond the rooftop, and no rope ladder hangs from its edge yet.
travel 40
