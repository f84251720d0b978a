# Part of the ending roads, with Agatsuma out of the capsule and the plastic
# bomb in hand. The empty capsule, raised from the capsule lift's rooftop end
# (33), uncovers the bottom of its shaft in the capsule room (28), where the
# window handle lies.
travel Rooftop_1_ex
tap OnClickCapsuleEVLever
wait 2
travel Ev_1f_ex
tap OnClickEvShutter
tap MoveFloor(26)
arrow left
pick WINDOW_HANDLE

# Cson's window (13) takes the handle and opens onto the ledge (16), where
# telepod marker 1 lies in the gutter.
arrow right
tap OnClickEvShutter
tap MoveFloor(17)
arrow left
use WINDOW_HANDLE OnClickHandleHole
tap OnClickWindowHandle
wait 1
arrow left
pick TELEPOD_MARKER_1

# Down the cellar stairs to the underground wall (49): the plastic bomb set
# on it goes off as the player walks into the hall next door (48). The
# marker stays in hand until the chapel's marker has been found: that one
# is only there while both sockets of the panel room are empty.
travel Under_1_ex
use PLASTIC_BOMB OnClickWall
arrow right
expect status.used_bomb_on_wall == true
