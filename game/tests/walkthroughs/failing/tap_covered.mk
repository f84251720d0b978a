# The tutorial covers the stage: a tap on the door under it fails and says so.
# exit: 1
# output: tap_covered\.mk:5: tap OnClickDoor: OnClickDoor is covered by Main/HUD/dialog/Tutorial
new-game
tap OnClickDoor
