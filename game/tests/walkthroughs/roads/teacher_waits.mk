# Part of the ending roads, in the chapel with the clocks set and the glide
# hanger in hand. Up the ladder to the rope (64). The teacher's six are
# rescued, Kako and Omiyo are not, and Someone was never taken: five girls
# glide away and are gone from the story, and the teacher stays at the rope
# to wait for Kako.
travel chapel_3f_1
use GLIDE_HANGER OnClickRope
expect status.sensei_waiting_kako == true
expect status.girl_void == [false,true,true,true,true,true,false,false]
expect heart[4] == void
expect status.someone_empty_gate == false
