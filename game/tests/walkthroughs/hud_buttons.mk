# The HUD's buttons toggle their windows. While the menu is open the
# library and quick-load buttons take no taps; closing it brings the library
# button back. The menu button closes the quit question first, then opens
# the menu on its next tap.
new-game
tap OnButtonClose
expect targets(OnButtonLibrary) == 1

tap OnButtonMenu
expect windows == menuinfo
expect played(1) == 1
expect targets(OnButtonLibrary) == 0
expect targets(OnButtonStep) == 0
tap OnButtonMenu
expect windows == ""
expect played(1) == 1
expect targets(OnButtonLibrary) == 1

tap OnButtonLibrary
expect windows == library
expect played(5) == 1
tap OnButtonLibrary
expect windows == ""
expect played(5) == 0

back
expect windows == exitinfo
tap OnButtonMenu
expect windows == ""
tap OnButtonMenu
expect windows == menuinfo
# The library, opened over nothing else, is closed by the menu button too.
tap OnButtonMenu
tap OnButtonLibrary
tap OnButtonMenu
expect windows == ""
expect status.step_count == 0

# The slot toggles: one slot is selected at a time, a tap on the selected
# one clears the selection, and the selection outlives a stage change.
select 2
expect selected == 2
select 1
expect selected == 1
deselect
expect selected == 0
select 4
tap OnClickDoor
expect selected == 4
