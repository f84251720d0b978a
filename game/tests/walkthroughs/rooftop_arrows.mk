# The rooftop stages are joined by arrows: 33 - 32 - 34 along the roof, and
# 32 - 35 - 36 through the kitchen side. Every arrow tap is one step.
new-game
tap OnButtonClose
arrow left
expect stage == 33
arrow right
expect stage == 32
arrow right
expect stage == 34
arrow left
expect stage == 32
expect status.step_count == 4

tap OnClickDoor
arrow left
expect stage == 36
arrow right
expect stage == 35
arrow right
expect stage == 32
expect status.step_count == 8
expect quicksaves == 8

# The rooftop edge shows no down arrow until a rope ladder is hooked there,
# and the stages at the ends of the roof have no arrow further out.
travel 36
expect targets(OnClickWayPoint_Down) == 0
travel 33
expect targets(OnClickWayPoint_Left) == 0
travel 34
expect stage == 34
