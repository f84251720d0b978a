# A line that is no command stops the run before anything plays, naming the
# file and the line.
# exit: 2
# output: parse_error\.mk:6: a handler argument must close with '\)'
new-game
tap OnClickDoor(
expect stage == 35
