# The chapel's telepod (61), reached from the yard telepod with the dials at
# 2 and 4: the player arrives with the gate opening and the aura flaring.
# Telepod marker 3 lies beside it; the step warps the player back to the
# yard (55), one step. The rope ladder and the ivy are other areas' work:
# set as done here.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.remove_ivy true
set status.telepod_indicator_l 2
travel Yard_telepod_ex
tap OnClickGate
wait-until stage == chapel_2f_2 5
wait 0.2
expect anim(Telepod/Gate) == arrive
expect anim(Telepod/Aura) == arrive
wait 1.5
expect anim(Telepod/Gate) == open

# (The yard's warp sounded the gate and the warp already.)
expect played(53) == 1
pick TELEPOD_MARKER_3
expect slots == [31,0,0,0]
expect status.step_count == 7
tap OnClickTelepodStep
expect targets(OnClickWayPoint_Left) == 0
expect targets(OnClickTelepodStep) == 0
# The gate shuts, the aura lights, the warp sounds; at its end, the yard.
wait 1
expect played(52) == 1
expect played(82) == 1
expect played(53) == 1
expect stage == chapel_2f_2
wait-until stage == Yard_telepod_ex 5
wait 0.3
expect status.step_count == 8
