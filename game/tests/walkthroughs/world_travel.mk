# A walk across the world by arrows and doors alone, with each puzzle's gate
# opened in the progress record where the puzzle would open it: from the
# rooftop down the rope ladder and through the main gate into the building,
# out to the yard telepod, by the telepod to the chapel, and up its ladder to
# the bridgehead.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.main_gate_open true
travel Ev_1f_ex
expect stage == 1
expect status.step_count == 4

set status.remove_ivy true
travel Yard_telepod_ex
expect stage == 55

# Dials 2 and 4: the chapel. The planner never steps into a booth; the
# player does.
set status.telepod_indicator_l 2
set status.telepod_indicator_r 4
tap OnClickGate
wait-until stage == 61 10
expect stage == chapel_2f_2

# The three clocks set as the reference clocks show: the ladder is down when
# the reference-clock room is entered.
set status.clock_hand_1 3
set status.clock_hand_2 7
set status.clock_hand_3 2
travel chapel_3f_out
expect stage == 67
