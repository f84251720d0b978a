# travel plans over the ways open where the player stands and the ways the
# other stages' templates have; with none leading to the goal it fails at
# once, without a step, naming the stages within reach and their ways.
# exit: 1
# output: travel_no_way\.mk:10: travel 40: no way open from 32 to 40; route so far 32;
# output: the stages within reach and their ways:
new-game
tap OnButtonClose
# Stage 40 is not on the rooftop, and the rooftop has no way down yet.
travel 40
