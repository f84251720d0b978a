# A new game: the title's caution screen and Start lead to the starting
# rooftop (32) with the tutorial open over it; nothing is held, no step is
# counted, no snapshot taken, no girl's fate decided.
new-game
expect scene == 1
expect stage == 32
expect status.step_count == 0
expect quicksaves == 0
expect slots == [0,0,0,0]
expect selected == 0
expect log(GameController - Start) == 1
expect heart[0] == captive
expect heart[7] == captive

# The tutorial is open and the HUD's buttons wait for it: the menu, the
# step counter (quick load) and the library take no taps; the stage is covered.
expect windows == tutorial
expect targets(OnButtonMenu) == 0
expect targets(OnButtonStep) == 0
expect targets(OnClickDoor) == 0

# Page turns: the left button shows once a page has turned.
expect targets(OnButtonLeft) == 0
tap OnButtonRight
expect played(7) == 1
tap OnButtonRight
tap OnButtonLeft
expect played(7) == 2
expect targets(OnButtonLeft) == 1

# The close button closes it; the HUD's menu comes back and the stage takes taps.
tap OnButtonClose
expect windows == ""
expect targets(OnButtonMenu) == 1
expect targets(OnClickDoor) == 1
expect status.step_count == 0
