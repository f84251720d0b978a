# Ending C from where the bear at the terminal leaves the game: J. Blair the
# only girl rescued, saving suspended by the bear's scene (here the game is
# stored with the snow road as its stage and continued, so the scene starts
# as the bear starts it). The bear walks, J. Blair sneezes, the snow ends
# under credits roll F, the satellite fires, and ending C is recorded once,
# opening the first extra shelf. The next new game starts clean.
new-game
tap OnButtonClose
set status.step_count 40
set status.girl_rescued[4] true
set status.current_stage_id 82
back
answer yes
restart
continue
expect stage == EpSnowLoad

# The bear's footfalls and J. Blair's sneeze are the animations' events.
wait-until played(130) == 1 15
expect played(124) >= 5
wait-until stage == EpSnowEnd 4
# The snow's credits lead on to the satellite when they end.
wait-until stage == EpServerRoom 48
expect ended == 0
wait-until played(129) == 1 10
wait-until ended == 3 10
expect config.ending_achievement[3] == true
expect config.extra_shelf_status == [1,0,0,0]
expect log(Epilogue: 3) == 1
expect status.girl_rescued[4] == true

wait 2.5
tap OnClickGameOver
expect scene == 0
new-game
expect stage == 32
expect status.step_count == 0
expect status.girl_rescued[4] == false
expect heart[4] == captive
expect config.ending_achievement[3] == true
