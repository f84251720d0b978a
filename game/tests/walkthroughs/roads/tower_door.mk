# Part of the ending roads: the east tower's door (43) opens with a tap.
travel east_tower_entrance_ex
tap OnClickDoor
wait 1
