# The elevator: jammed by the bolt cutter in the third-floor shutter (17)
# until it is pulled out. Then a tap on a hall's shutter calls the car there
# and opens onto its floor buttons, which ride to another hall (a step).
# Yagami is trapped on the car's roof: called down to the first floor, the
# car leaves her in front of the second floor's broken shutter (5), where
# she is rescued; after that the fourth floor (26) is safe to ride to.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5

travel Ev_3f_ex
tap OnClickEvShutter
expect status.ev_level == 3
expect targets(MoveFloor(26)) == 0
pick BOLT_CUTTER
expect status.item_jammed_ev == false

# Called down from the first-floor hall; its buttons show with the car.
travel Ev_1f_ex
expect targets(MoveFloor(5)) == 0
tap OnClickEvShutter
expect status.ev_level == 1
wait 0.6
expect played(18) == 1
expect targets(MoveFloor(5)) == 1
expect targets(MoveFloor(17)) == 1
expect targets(MoveFloor(26)) == 1

# Up the stairs, Yagami stands on the car's roof behind the broken shutter.
arrow up
expect stage == Ev_2f_ex
tap OnClickGirl_yagami
expect played(90) == 1
answer yes
expect status.girl_rescued[5] == true
expect status.girl_on_evcargo == false
expect heart[5] == rescued
expect targets(OnClickGirl_yagami) == 0

# Now the ride to the fourth floor is safe.
tap OnClickEvShutter
expect status.ev_level == 2
tap MoveFloor(26)
expect stage == Ev_4f_ex
expect status.ev_level == 4
expect status.girl_dead[5] == false
expect played(44) == 0
tap OnClickEvShutter
tap MoveFloor(1)
expect stage == Ev_1f_ex
expect status.ev_level == 1
