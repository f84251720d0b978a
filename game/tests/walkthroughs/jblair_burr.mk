# J. Blair clings to the fourth floor's outside wall (27). The cocklebur
# from beside the sunk tree (40), thrown at her, really flies: it is a
# physics body that strikes her collider, and she falls. With nothing laid
# out below, the fall kills her once she hits the ground.
#
# The ways there belong to other areas (the sunk tree pot, the elevator):
# each is walked as a quit on the stage it leads to and a continue there.
new-game
tap OnButtonClose
arrow left
set status.current_stage_id 40
back
answer yes
restart
continue
pick COCKLEBUR
set status.current_stage_id 26
back
answer yes
restart
continue
expect slots == [19,0,0,0]

travel _4f_outside_r_ex
expect stage == 27
# Tapped with empty hands, she only cries out.
tap OnClickGirl
expect played(156) == 1

# The throw plays out before the next command: the burr's flight, the hit,
# her fall, and her death cry once she has hit the ground.
use COCKLEBUR OnClickGirl
expect status.fall_jack == true
expect status.item_status[19] == 2
expect status.girl_dead[4] == true
expect targets(OnClickGirl) == 0
expect played(45) == 1
expect played(75) == 1
expect played(46) == 1
expect heart[4] == dead

# Gone from the wall for good.
arrow down
travel 27
expect targets(OnClickGirl) == 0
