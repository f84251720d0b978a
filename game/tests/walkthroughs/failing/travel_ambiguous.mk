# travel by class needs a class that names one stage: one nearly every stage
# has names none, and the message lists the stages it sits on.
# exit: 1
# output: travel_ambiguous\.mk:7: travel TapTarget: a TapTarget sits on [0-9]+ stages, so it names none of them: 1 Ev_1f_ex, .*32 Rooftop_3_ex, 33 Rooftop_1_ex
new-game
tap OnButtonClose
travel TapTarget
