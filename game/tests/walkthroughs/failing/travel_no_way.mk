# travel explores the ways open from where the player stands; with none
# leading to the goal it fails once every stage it could reach is seen.
# exit: 1
# output: travel_no_way\.mk:9: travel 40: no way open from [0-9]+ to 40
# output: stages seen:
new-game
tap OnButtonClose
# Stage 40 is not on the rooftop, and the rooftop has no way down yet.
travel 40
