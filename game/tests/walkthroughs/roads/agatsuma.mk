# Part of the ending roads: by the elevator from the first-floor hall (1) up
# to the fourth floor (26). In the capsule room (28) the shutter lever lets
# Agatsuma out of the zombie capsule, and she is rescued.
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
arrow left
tap OnClickLever
wait 1.5
tap OnClickAgatsuma
answer yes
expect status.girl_rescued[3] == true
expect status.who_zombie_capsule_inside == 0
