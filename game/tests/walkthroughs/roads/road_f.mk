# Part of the ending roads: road F from just after a new game to the dinner
# battle, shared by its two endings. As road D, and more before the glide:
# the light boxes (the white one from the fallen chandelier in the bathroom,
# the red one from the west tower in the bedroom) let the west tower's
# ladder down to the handsaw; the teacher's right arm sawn off, and the
# teacher rescued; the stone reloaded for the winch, so that the flies go to
# her arm and the bath's hair lies free; the hair to the bear for the
# mother's film. After the glide Kako is rescued and Someone taken at the
# gate in one visit, the film purifies Someone in the projection room, and
# Tanaka waits at the chapel's rope.
play opening.mk
play spreader_cutter.mk
play yagami.mk

# The gallery (6): the bolt cutter cuts the chandelier's chain, and it
# falls into the reception below (2), where the white light box lies in
# the wreck. It goes into the bathroom's socket (12).
travel _2f_room_1_ex
use BOLT_CUTTER OnClickChain
wait 3
travel _1f_reception_ex
pick LIGHTBOX_WHITE
travel _1f_bathroom_controller
use LIGHTBOX_WHITE OnClickLightSocket
expect status.bathroom_lightbox == 1

# The teacher (3): the bolt cutter cuts her left chain; her right arm waits
# for the handsaw.
travel Room_1f_4_ex
use BOLT_CUTTER OnClickChain_L
expect status.sensei_lbind_cut == true
play agatsuma.mk
play rson_forceps.mk
play marker_1.mk
play jblair.mk
play holder.mk

# Up the west tower to its third floor (20): the red light box off its
# stand, into the bedroom's socket (25). With the white box in the bathroom
# and the red one in the bedroom, the tower's ladder comes down to the
# balcony (22), where the handsaw lies.
travel WestTower_3F_ex
pick LIGHTBOX_RED
travel Room_3f_4_ex
use LIGHTBOX_RED OnClickLightSocket
expect status.bedroom_lightbox == 2
travel WestTower_3F_ex
arrow down
expect stage == WestTower_2F_out_ex
pick HANDSAW

# The handsaw takes off the teacher's right arm, chain and all: she is
# rescued, and the arm stays in the chain.
travel Room_1f_4_ex
use HANDSAW OnClickChain_R
wait 2
tap OnClickSensei
answer yes
expect status.girl_rescued[7] == true
expect status.sensei_rarm_cut == true

# The alternator ran down long ago. The stone taken off its table (34) and
# set again gives eleven steps of power; seven of them to the winch (9),
# which hoists the bath's lid: the flies go for the teacher's arm. Through
# the rope room's hole (11) the bathroom (12) is reached with the lid still
# up, and the hair lies free.
travel RoofTop_4_ex
pick WEIGHT
use WEIGHT OnClickTable
expect status.alternator_table_pos == 11
travel _2f_room_3_ex
expect status.alternator_table_pos == 4
tap OnClickWinchSwitch
expect status.flybugs_to_sensei == true
expect status.girl_dead[7] == false
arrow right
arrow down
expect stage == _1f_bathroom_controller
expect status.bathcover_lift == true
pick WOMENS_HAIR
play ivy.mk
play to_the_chapel.mk

# The chapel's telepod holds marker 3 while no marker is set in the panel
# room.
pick TELEPOD_MARKER_3
play clocks.mk
play bridge.mk

# Across the bridge, the bear at the terminal (76) takes the hair and opens
# its mouth on the mother's film.
travel blair_3f_term
use WOMENS_HAIR OnClickKuma
wait 2
pick MOTHERS_FILM
play corridor.mk

# Four hands are full until now: the glide hanger is taken from the vestry
# (58) on this visit.
travel chapel_1f_3
pick GLIDE_HANGER
play teacher_waits.mk
play kako_at_gate.mk
pick SOMEONE

# The projection room (8): the mother's film on the reel, Someone on the
# chair, the projector on: the lullaby purifies Someone, and Omiyo is free.
travel _2f_room_2_ex
use MOTHERS_FILM OnClickFilmReel
use SOMEONE OnClickChair
tap OnClickButton
expect status.someone_purified == true
expect status.girl_rescued[6] == true
play telepod_breaks.mk

# Tanaka waits at the rope. Tapped, he glides down; hungry Kako walks in
# and leaps after him, and the screen fades to the dinner table (88): the
# teacher serves it, Kako checks it and walks off to the dinner battle
# (87), where Omiyo fights the teacher under credits roll C.
travel chapel_3f_1
tap OnClickTanaka
wait-until stage == DinnerTable 10
wait-until stage == DinnerBattle 40
