# A one-button notice: the collapsed body on the rooftop edge (36) answers a
# tap with a notice, with its sound. While the notice is open it covers the
# stage and the HUD; OK closes it and play goes on.
new-game
tap OnButtonClose
tap OnClickDoor
arrow left
expect stage == 36

tap OnClickCollapsed
expect windows == notice
expect played(2) == 1
expect dialog == "Someone is slumped against the railing.\nCold. No one has moved them in days."
expect targets(OnClickWayPoint_Right) == 0
expect targets(OnButtonMenu) == 0
answer ok
expect windows == ""
expect dialog == ""
expect targets(OnClickWayPoint_Right) == 1
expect status.step_count == 2

# The body answers every tap with the same notice.
tap OnClickCollapsed
answer ok
expect played(2) == 1
