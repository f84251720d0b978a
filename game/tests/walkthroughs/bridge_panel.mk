# From the chapel's open chest to the bear: the women's hair taken from the
# chest (open once the teacher waits and Kako is rescued), the bridge's flag
# panel (68) set from 170 to 394 by four presses of the first button and
# four of the second, which rumbles the panel and lowers the bridge at the
# bridgehead (67), the walk across to the terminal (76), and the hair given
# to the bear, which opens its mouth on the mother's film. Leaving 394 rumbles
# again and raises the bridge. The game starts at the chest (65).
new-game
tap OnButtonClose
set status.current_stage_id 65
set status.step_count 1
set status.sensei_waiting_kako true
set status.girl_rescued[0] true
back
answer yes
restart
continue
pick WOMENS_HAIR
travel 67
expect targets(OnClickWayPoint_Right) == 0
arrow down
expect stage == 68

tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
expect status.bridge_number == 330
expect played(87) == 7
expect played(88) == 0
tap OnPushButton(0)
expect status.bridge_number == 394
expect played(87) == 1
expect played(88) == 1

arrow up
expect targets(OnClickWayPoint_Right) == 1
travel blair_3f_term
expect stage == 76
use WOMENS_HAIR OnClickKuma
# The mouth opens and the film comes out on the bear's animation.
wait 2
expect status.kuma_mouth_opening == true
expect status.item_status[29] == 2
expect played(122) == 1
expect played(148) == 1
pick MOTHERS_FILM
expect status.kuma_mouth_opening == false
expect slots == [18,0,0,0]

# Back at the panel, one press leaves 394: the rumble again, the bridge up.
travel 68
tap OnPushButton(2)
expect status.bridge_number == 395
expect played(88) == 1
arrow up
expect targets(OnClickWayPoint_Right) == 0
