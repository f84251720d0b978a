# Part of the ending roads, in the chapel on the first visit, with both
# telepod markers in hand and the dials at 2 and 4: back to the yard by the
# chapel's telepod, and down to the panel room (50) behind the blown wall:
# marker 1 in the left socket, marker 3 in the right.
travel chapel_2f_2
tap OnClickTelepodStep
wait-until stage == Yard_telepod_ex 10
travel Under_panelroom_ex
use TELEPOD_MARKER_1 OnClickMarkerTarget_L
use TELEPOD_MARKER_3 OnClickMarkerTarget_R
expect status.telepod_additional_l == 1
expect status.telepod_additional_r == 3

# On the way out the gate is lowered again: once the teacher waits for
# Kako, an open gate lets Someone be taken at the next step.
travel _1f_main_gate
tap OnClickLever
wait 2
expect status.main_gate_open == false

# The dials still read 2 and 4; with the markers they make 3 and 7: the
# booth by the endless corridor (73). Its shutter rises at the first tap
# and lets the player through at the next.
travel Yard_telepod_ex
tap OnClickGate
wait-until stage == 73 10
tap OpenTheShutter
tap OpenTheShutter
arrow up

# The corridor (70): left, left, right, right, right, left, right; after
# the seventh door the landfill (71), where Cson answers once its light is
# on. The way back (74) leads to the booth, which returns to the yard.
tap OnClickDoor(0)
tap OnClickDoor(0)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(0)
tap OnClickDoor(1)
expect stage == MugenLandfill
tap OnClickSwitch(1)
tap RescureGirl
answer yes
expect status.girl_rescued[2] == true
arrow down
arrow right
tap OnClickGate
wait-until stage == Yard_telepod_ex 10

# With the markers in, the chapel wants 1 and 1 on the dials (1 + 1 and
# 1 + 3): the left one on from 2 round to 1, the right one from 4 to 1.
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialR
tap OnClickTelepodWay on DialR
tap OnClickGate
wait-until stage == chapel_2f_2 10
