# The plastic bomb on the underground block wall (49) goes off when the
# player walks into the hall next door (48), once: the wall is open for good
# and the panel room (50) lies behind it.
#
# The bomb comes out of Rson's body (another area's): it is set on the wall
# here, and the game continued at the wall.
new-game
tap OnButtonClose
arrow left
set status.set_bomb_on_wall true
set status.current_stage_id 49
back
answer yes
restart
continue
expect stage == Under_1_ex
expect targets(OnClickWall) == 1
expect targets(OnClickWayPoint_Left) == 0
expect played(103) == 0

arrow right
expect stage == Ev_b1_ex
expect played(103) == 1
expect status.set_bomb_on_wall == false
expect status.used_bomb_on_wall == true

arrow left
expect targets(OnClickWall) == 0
expect targets(OnClickWayPoint_Left) == 1
arrow right
expect played(103) == 0
arrow left
arrow left
expect stage == Under_panelroom_ex
