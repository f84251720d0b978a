# Part of the ending roads, in the chapel with the clocks set: up the ladder,
# through the passage to the bridgehead (67) and down to the flag panel
# (68). From 170, four presses of the first button and four of the second
# give 394, and the bridge comes down to the terminal (76).
travel chapel_3f_out
expect targets(OnClickWayPoint_Right) == 0
arrow down
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(0)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
tap OnPushButton(1)
expect status.bridge_number == 394
