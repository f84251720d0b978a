# Ending D, the last moon: the teacher's six rescued (Rson, Cson, Agatsuma,
# J. Blair, Yagami and the teacher), Someone never taken, Kako left chained
# and Omiyo never purified. Rson goes the forceps way for the plastic bomb,
# which opens the underground panel room; telepod marker 1 from Cson's
# window ledge and marker 3 from the chapel turn the yard telepod's dials
# to the endless corridor, where Cson is rescued. With the gate shut the
# glide leaves the teacher waiting for Kako; Kako, rescued at the gate,
# leaps off the chapel's rope after the dummy hook, and the last moon
# records ending D, opening the first extra shelf.
new-game
tap OnButtonClose
play roads/opening.mk
play roads/spreader_cutter.mk
play roads/yagami.mk

# The teacher hangs in chains beyond the reception (3): the bolt cutter cuts
# both, and she is rescued.
travel Room_1f_4_ex
use BOLT_CUTTER OnClickChain_L
use BOLT_CUTTER OnClickChain_R
tap OnClickSensei
answer yes
expect status.girl_rescued[7] == true
play roads/agatsuma.mk
play roads/rson_forceps.mk
play roads/marker_1.mk
play roads/jblair.mk
play roads/holder.mk
play roads/ivy.mk
play roads/to_the_chapel.mk

# The chapel's telepod holds marker 3 while no marker is set in the panel
# room. The glide hanger hangs in the vestry (58).
pick TELEPOD_MARKER_3
travel chapel_1f_3
pick GLIDE_HANGER
play roads/clocks.mk
play roads/corridor.mk
play roads/teacher_waits.mk
play roads/kako_at_gate.mk
play roads/telepod_breaks.mk

# On the rope the dummy hook hangs. Tapped, it brings hungry Kako in; she
# leaps off after it, runs over the bridge (85) under credits roll D, and
# the last moon (86) records ending D.
travel chapel_3f_1
tap OnClickDummyHook
expect stage == KakoLastMoon
expect ended == 4
expect config.ending_achievement[4] == true
expect config.extra_shelf_status == [1,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[4] == true
expect config.extra_shelf_status == [1,0,0,0]
