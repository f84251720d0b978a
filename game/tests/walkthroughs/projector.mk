# The projection room (8): with the mother's film on the reel and the
# projector on, a figure in the film sings a lullaby; Someone, taken from
# beyond the open main gate and set on the chair, is purified by the song,
# and Omiyo is freed. Her rescue is recorded at once; her heart shows it ten
# seconds later. (The film comes from the bear at the terminal, another
# area's puzzle: the walkthrough starts with it on the reel.)
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.video_film_set true
travel _1f_main_gate
tap OnClickLever
wait 2.5
pick SOMEONE

travel _2f_room_2_ex
use SOMEONE OnClickChair
expect status.someone_on_chair == true
expect status.item_status[23] == 0
expect played(138) == 1
expect status.someone_purified == false

tap OnClickButton
expect status.projector_switch == true
expect played(31) == 1
expect status.someone_purified == true
expect status.girl_rescued[6] == true
expect heart[6] == captive
wait 10.2
expect heart[6] == rescued
expect played(80) == 1

# Switched off the room's lights flicker back on; the purified Someone on
# the chair can no longer be taken.
tap OnClickButton
expect status.projector_switch == false
tap ClickItem
expect windows == ""

# Every later showing is the purified scene, with nothing left to rescue.
arrow right
arrow left
tap OnClickButton
wait 11
expect played(80) == 0
expect heart[6] == rescued
