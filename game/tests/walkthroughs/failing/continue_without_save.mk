# With no stored game the title shows no Continue.
# exit: 1
# output: continue_without_save\.mk:4: continue: the title shows no Continue: no game is stored
continue
