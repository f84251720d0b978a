# The girl in the zombie capsule (28): the capsule stands down on the fourth
# floor with Agatsuma inside, pounding on the glass behind its shutter. The
# shutter lever raises the shutter; she smiles and can be rescued.
#
# The fourth floor is reached only by the elevator (another area's): here
# the game is quit in the fourth-floor hall and continued there.
new-game
tap OnButtonClose
arrow left
set status.current_stage_id 26
back
answer yes
restart
continue
expect stage == 26

arrow left
expect stage == Room_4f_1_ex
expect status.zombie_capsule_ev_level == 0
wait 1
expect played(36) >= 1
# Behind the shutter she cannot be reached.
expect targets(OnClickAgatsuma) == 0

tap OnClickLever
expect status.capsule_shutter_open_4f == true
expect played(12) == 1
expect played(13) == 1
wait 1.5
expect targets(OnClickAgatsuma) == 1
tap OnClickAgatsuma
expect played(92) == 1
answer yes
expect status.girl_rescued[3] == true
expect heart[3] == rescued
expect status.who_zombie_capsule_inside == 0
expect targets(OnClickAgatsuma) == 0

# The empty capsule stays empty when the room is entered again.
arrow right
arrow left
expect targets(OnClickAgatsuma) == 0
expect status.capsule_shutter_open_4f == true
