# A check that does not hold must fail the run, naming the script's line
# and the value it found.
# exit: 1
# output: failing_expect\.mk:8: expect stage == 99: expected stage == 99, actual 32
new-game
tap OnButtonClose
expect stage == 32
expect stage == 99
# Never reached: the run stops at the first failure.
expect stage == 32
