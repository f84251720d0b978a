# The rooftop behind the door: the kitchen table, the gray door and the HUD.
new-game
tap OnButtonClose
tap OnClickDoor
# Half a second on: the step counter has settled, the new-book signal still shows.
wait 0.5
