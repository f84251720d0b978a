# Part of the ending roads, at the yard telepod (55) with no marker set in
# the panel room: the left dial turned from 3 round to 2 (4, 0, 1, 2), the
# right one left at 4, and the booth sends the player to the chapel's
# telepod (61).
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickTelepodWay on DialL
tap OnClickGate
wait-until stage == chapel_2f_2 10
