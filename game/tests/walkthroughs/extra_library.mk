# The other library, released by the seal-breaking ending with the shelves of
# endings C and D open: the player walks in through the freezer room's depths
# (10), takes the open shelves (the others are not there), reads their books
# in the library, and the return leads back to the freezer room.
new-game
tap OnButtonClose
set config.release_ex_library 1
set config.extra_shelf_status[0] 2
set config.extra_shelf_status[1] 1
set status.set_rope_ladder_rf true
set status.main_gate_open true
travel Room_1f_3_ex
tap OnClickFreezer(true)
tap OnClickAbyss
expect stage == AnotherLibrary
expect targets(OnClickShelf(0)) == 0
expect targets(OnClickShelf(1)) == 1
expect targets(OnClickShelf(2)) == 0
tap OnClickShelf(1)
answer yes
expect config.extra_shelf_status == [2,2,0,0]
expect config.book_ids[19] == 1
expect config.book_ids[523] == 1
expect targets(OnClickShelf(1)) == 0
tap OnClickCat
answer ok
tap OnButtonLibrary
tap OnClickThumbnail(19)
expect dialog == "The Teacher's Diary"
tap OnClickClose
tap OnButtonLibrary
expect status.step_count == 6
tap OnClickReturn
expect stage == 10
expect status.step_count == 6
