# Part of the ending roads, while the teacher waits for Kako and the gate is
# down: back to the yard by the chapel's telepod and round to the gate (38),
# where Kako now waits beyond the bars. Raised, the gate lets her be
# rescued in the same visit, before a step could take Someone away.
travel chapel_2f_2
tap OnClickTelepodStep
wait-until stage == Yard_telepod_ex 10
travel _1f_main_gate
tap OnClickLever
wait 2.5
tap OnClickKako
answer yes
expect status.girl_rescued[0] == true
expect status.someone_empty_gate == false
