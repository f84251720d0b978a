# The rooftop behind the door: the kitchen table, the gray door and the HUD.
new-game
tap OnButtonClose
tap OnClickDoor
