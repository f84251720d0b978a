# Cson, in her room on the third floor (13), is losing herself, and a tap
# on her says so. She is rescued in the endless corridor (another area's
# puzzle, recorded here with set); afterwards her room holds only her lost
# shape, and her book of it is found.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.main_gate_open true
travel Room_3f_1_ex
expect targets(OnClick_CSON_losing) == 1
expect targets(OnClick_CSON_lost) == 0
tap OnClick_CSON_losing
expect dialog == "C.SON is slipping away.\nThere isn't much time."
answer ok

set status.girl_rescued[2] true
arrow right
arrow left
expect targets(OnClick_CSON_losing) == 0
expect targets(OnClick_CSON_lost) == 1
expect config.book_ids[521] == 1
tap OnClick_CSON_lost
expect dialog == "C.SON is no longer here.\nOnly the shape of her remains."
answer ok
