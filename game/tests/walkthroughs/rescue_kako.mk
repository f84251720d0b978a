# Kako sits chained on the capsule lift's rooftop end (33). A tap on her asks
# whether to save her: no leaves her heart captive; yes marks her rescued,
# takes her chained figure away and turns her heart to the rescued look.
# A rescue is no step.
new-game
tap OnButtonClose
arrow left
expect stage == 33

tap OnClickGirl_Kako
expect played(155) == 1
expect windows == girlinfo
expect dialog == "A.KAKO\nWill you save her?"
answer no
expect windows == ""
expect status.girl_rescued[0] == false
expect heart[0] == captive

tap OnClickGirl_Kako
answer yes
expect status.girl_rescued[0] == true
expect status.girl_dead[0] == false
expect heart[0] == rescued
expect heart[1] == captive
expect targets(OnClickGirl_Kako) == 0
expect status.step_count == 1

# She stays gone from the rooftop, and her heart stays rescued, after the
# stage is left and entered again.
arrow right
arrow left
expect targets(OnClickGirl_Kako) == 0
expect heart[0] == rescued
