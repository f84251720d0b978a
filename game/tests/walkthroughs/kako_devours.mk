# The capsule lever on the rooftop (33) raises the zombie capsule, with
# Agatsuma inside, up beside Kako. At the next step Kako devours her: the
# step plays Kako's sound, Agatsuma dies with her cry, and her heart shows
# dead. A death is not a game over: play goes on.
new-game
tap OnButtonClose
arrow left
tap OnClickCapsuleEVLever
expect status.zombie_capsule_ev_level == 1
expect played(14) == 1
expect status.girl_dead[3] == false
expect heart[3] == captive

# A second pull does nothing while the capsule is up.
tap OnClickCapsuleEVLever
expect played(14) == 0

arrow right
expect status.step_count == 2
expect status.kako_prey_step == 0
expect played(37) == 1
expect played(157) == 1
expect status.girl_dead[3] == true
expect status.girl_rescued[3] == false
expect heart[3] == dead
expect heart[0] == captive
expect ended == 0

# Further steps count nothing down again.
arrow left
expect played(37) == 0
expect played(157) == 0
expect status.kako_prey_step == 0
# Kako, fed, can still be saved.
tap OnClickGirl_Kako
answer yes
expect heart[0] == rescued
expect heart[3] == dead
