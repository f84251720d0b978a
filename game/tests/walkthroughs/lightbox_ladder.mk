# The west tower's ladder (20): it comes down to the balcony (22), where the
# handsaw lies, only while the white light box sits in the bathroom's socket
# (12) and the red one in the bedroom's (25). The tower's own light stand
# holds the red box at the start; it gives it up and takes a box back.
#
# The rope ladder, and the two sockets of the first and third floors (other
# areas' puzzles), are set as done here.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel WestTower_3F_ex
expect targets(OnClickWayPoint_Down) == 0
pick LIGHTBOX_RED
expect status.westtower_lightbox == 0
expect targets(ClickItem) == 0
use LIGHTBOX_RED OnClickLightStand
expect status.westtower_lightbox == 2
expect played(34) == 1
expect targets(ClickItem) == 1

# Swapped, the boxes open nothing.
set status.bathroom_lightbox 2
set status.bedroom_lightbox 1
arrow left
arrow up
expect targets(OnClickWayPoint_Down) == 0

# The white one in the bathroom, the red one in the bedroom: the ladder is
# let down when the stage is next laid out.
set status.bathroom_lightbox 1
set status.bedroom_lightbox 2
expect targets(OnClickWayPoint_Down) == 0
arrow left
arrow up
expect targets(OnClickWayPoint_Down) == 1
arrow down
expect stage == WestTower_2F_out_ex
pick HANDSAW
arrow up
expect stage == 20
