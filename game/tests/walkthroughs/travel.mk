# travel walks the shortest way, one real tap, fade and step per hop: from
# the starting rooftop (32) to the rooftop edge (36) is the gray door to the
# kitchen side (35) and its left arrow, two steps, though no stage but the
# first has been stood on yet.
new-game
tap OnButtonClose
travel 36
expect stage == 36
expect status.step_count == 2
expect quicksaves == 2

# Back along the kitchen side and the roof to the capsule lift (33).
travel 33
expect stage == 33
expect status.step_count == 5

# Travelling to where the player stands takes no step.
travel 33
expect status.step_count == 5
