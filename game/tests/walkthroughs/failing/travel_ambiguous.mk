# travel by class needs a class that names one stage: one every stage has
# names none, and the message lists them.
# exit: 1
# output: travel_ambiguous\.mk:7: travel TapTarget: a TapTarget sits on 5 stages, so it names none of them: 32 Rooftop_3_ex, 33 Rooftop_1_ex, 34 RoofTop_4_ex, 35 Rooftop_2_ex, 36 Rooftop_5_ex
new-game
tap OnButtonClose
travel TapTarget
