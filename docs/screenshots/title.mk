# The title screen, once the caution has been tapped away.
wait 4
tap SkipCaution
wait 3
