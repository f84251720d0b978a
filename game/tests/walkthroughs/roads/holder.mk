# Part of the ending roads, with the east tower's door open: the bolt cutter,
# set in the east tower's tool holder (44), is locked in and frees the garden
# scissors in the west tower's (19).
travel east_tower_1f_ex
use BOLT_CUTTER OnClickItemStore
expect status.west_tower_lockbar_release == true
travel WestTower_1F_ex
pick GARDEN_SCISSORS
