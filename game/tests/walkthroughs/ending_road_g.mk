# Ending G, the gate blow-up: Rson freed with the red key before the gear
# lever is ever touched, and rescued with two more girls, Yagami and
# Agatsuma. Off the roof and through the gate into the building; Yagami off
# the elevator car's roof, Agatsuma out of the zombie capsule, the red key
# from the screw-key box. Walking out of the first-floor hall down to the
# open gate sets off the blow-up: the others drop out of sight, Rson floats
# down, shines and bursts, and ending G is recorded. No extra shelf opens.
new-game
tap OnButtonClose
play roads/roof.mk
play roads/cutter.mk
play roads/yagami.mk
play roads/agatsuma.mk

# The red key frees Rson before the gear lever runs the saw, and she is
# rescued unharmed.
play roads/red_key.mk
tap RescureGirl
answer yes
expect status.girl_rescued[1] == true
expect status.use_forceps == false

# Down the stairs to the first-floor hall (1) and out to the gate: the
# blow-up plays with taps held off, and Rson dies in it.
travel Ev_1f_ex
arrow down
expect stage == _1f_main_gate
expect status.girl_dead[1] == true
expect status.girl_void[5] == true
expect status.girl_void[3] == true
expect heart[5] == void
expect ended == 7
expect config.ending_achievement[7] == true
expect config.extra_shelf_status == [0,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[7] == true
