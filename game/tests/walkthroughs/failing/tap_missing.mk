# A tap on a handler nothing shows names what can be tapped instead.
# exit: 1
# output: tap_missing\.mk:7: tap OnClickNothing: no visible target for OnClickNothing. what can be tapped now:
# output: OnClickDoor at Rooftop_3_ex/GrayDoor -> 35
new-game
tap OnButtonClose
tap OnClickNothing
