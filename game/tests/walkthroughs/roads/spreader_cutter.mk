# Part of the ending roads: the rib spreader lies on the elevator car's
# floor, in view from the second-floor hall (5) while the car stands on the
# third. Then the bolt cutter that jams the third-floor shutter (17): pulled
# out, it frees the elevator.
travel Ev_2f_ex
pick RIB_SPREADER
arrow up
play cutter.mk
