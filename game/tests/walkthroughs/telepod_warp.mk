# The yard telepod (55): its two dials, with the markers of the panel room
# added, choose where the booth sends the player: 3 and 7 the booth by the
# endless corridor (73), which always sends back to the yard, and 2 and 4
# the chapel's telepod (61).
#
# The rope ladder, the ivy and the chapel's marker 3 in the panel room's
# right socket are other walkthroughs' and areas' work: set as done here.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
set status.remove_ivy true
set status.telepod_additional_r 3
travel Yard_telepod_ex
expect status.telepod_indicator_l == 3
expect status.telepod_indicator_r == 4

# 3 and 4 + 3: the corridor's booth.
tap OnClickGate
expect targets(OnClickWayPoint_Up) == 0
wait 3
expect stage == 73
expect played(52) == 1
expect played(53) == 1

# Back from there to the yard, whatever the dials say.
tap OnClickGate
wait 3
expect stage == Yard_telepod_ex

# The dials turn on by one each tap, from 4 round to 0: left 3 to 2, right
# 4 to 1, and 2 and 1 + 3 reach the chapel.
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
expect status.telepod_indicator_l == 0
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialR
tap OnClickTelepodWay on DialR
expect status.telepod_indicator_l == 2
expect status.telepod_indicator_r == 1
expect played(35) == 6
tap OnClickGate
wait 3
expect stage == 61
