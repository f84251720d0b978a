# Part of the ending roads, played from the roof (32) just after a new game:
# down the rope ladder through the main gate, and the alternator's power
# spent on sinking the tree pot.
play roof.mk
play power.mk
