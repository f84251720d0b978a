# Part of the ending roads: the garden scissors cut the ivy on the yard's
# west gate (47), and the way leads down to the yard telepod (55).
travel Yard_west_gate
use GARDEN_SCISSORS OnClickIvyGate
wait 2.5
arrow down
expect stage == Yard_telepod_ex
