# Part of the ending roads, on an ending's game-over screen: it takes a tap
# once it has come up, back to the title. A new game starts clean on the
# roof, with nothing held and no girl's fate decided.
wait 2.5
tap OnClickGameOver
expect scene == 0
new-game
expect stage == 32
expect status.step_count == 0
expect status.girl_rescued == [false,false,false,false,false,false,false,false]
expect status.girl_dead == [false,false,false,false,false,false,false,false]
expect status.girl_void == [false,false,false,false,false,false,false,false]
expect slots == [0,0,0,0]
