# Part of the ending roads, in the chapel: the three clocks set to the
# reference clocks upstairs, clock 1 (57) three advances, clock 3 outside
# the great door (59) two, clock 2 (62) seven. The reference clocks' room
# (60) lets its ladder down to the top floor the next time it is entered.
travel chapel_1f_2
tap AdjustClock
tap AdjustClock
tap AdjustClock
travel chapel_1f_out
tap AdjustClock
tap AdjustClock
travel chapel_2f_3
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
tap AdjustClock
