# Part of the ending roads, in the capsule room (28) with the capsule empty
# and Someone in hand: Someone goes onto the capsule's plate. Down by the
# elevator, out through the gate and up the rope ladder to the capsule
# lift's rooftop end (33): its lever raises the capsule beside chained Kako,
# who eats Someone at the next step. Then Kako is rescued.
use SOMEONE OnClickDishPlate
expect status.who_zombie_capsule_inside == 2
arrow right
tap OnClickEvShutter
tap MoveFloor(1)
travel Rooftop_1_ex
tap OnClickCapsuleEVLever
wait 2
arrow right
expect status.someone_eaten_by_kako == true
arrow left
tap OnClickGirl_Kako
answer yes
expect status.girl_rescued[0] == true
