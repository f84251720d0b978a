# Part of the ending roads, at the yard telepod (55) with no marker set in
# the panel room: by the telepod to the chapel, the glide hanger from its
# peg in the vestry (58), and the three clocks set for the ladder to the
# top floor, where the rope is.
play to_the_chapel.mk
travel chapel_1f_3
pick GLIDE_HANGER
play clocks.mk
