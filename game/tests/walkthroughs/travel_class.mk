# travel takes a class as well as a stage id: the stage whose script it is,
# or the one stage whose tree holds a component of that class. It walks as
# a player would, one tap, fade and step per hop; `expect stage` compared
# with a name reads the stage's script class.
new-game
tap OnButtonClose
travel Rooftop_5_ex
expect stage == Rooftop_5_ex
expect stage == 36
expect status.step_count == 2

# Kako's bind chain sits on the capsule lift (33) only.
travel KakoBindChain
expect stage == Rooftop_1_ex
expect stage == 33
expect status.step_count == 5

# The alternator's stage (34), by its script. (The weight is no class to
# travel by: it lies in the west flower bed (41) as well.)
travel RoofTop_4_ex
expect stage == RoofTop_4_ex
expect status.step_count == 7
