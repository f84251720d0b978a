# Ending B, the glide: Yagami rescued, the chapel reached by the yard
# telepod, the glide hanger from the vestry and the three clocks that bring
# the ladder down to the top floor; on the rope the hanger carries the
# rescued girl away, and credits roll B records ending B. No extra shelf
# opens.
new-game
tap OnButtonClose
play roads/opening.mk
play roads/cutter.mk
play roads/yagami.mk
play roads/to_the_yard.mk
play roads/glide_ready.mk

# Walked into the reference clocks' room (60), the clocks match: the
# ladder is down, up to the rope (64). Yagami is not the teacher's six:
# she glides away, and a second after her the credits roll.
travel chapel_2f_1
expect targets(OnClickWayPoint_Up) == 1
arrow up
expect stage == chapel_3f_1
use GLIDE_HANGER OnClickRope
expect played(113) == 1
wait-until ended == 2 60
expect status.sensei_waiting_kako == false
expect config.ending_achievement[2] == true
expect config.extra_shelf_status == [0,0,0,0]

play roads/new_game_again.mk
expect config.ending_achievement[2] == true
