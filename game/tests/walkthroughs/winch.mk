# The winch (9) hoists the bathroom's lid, but only while the rooftop
# alternator gives power. Played the whole way: without power the switch
# only clicks; the pickaxe from the west tower's entrance (18) breaks the
# heavy stone in the west flower bed (41) on the weight, which goes up the
# rope ladder onto the alternator table (34). Seven steps later the winch
# turns: the flies under the lid go for the teacher, still bound, and kill
# her; through the rope room's hole (11) the bathroom (12) is reached with
# the lid still up, and the hair lies free.
new-game
tap OnButtonClose
tap OnClickDoor
tap OnClickKitchenTableDoor(true)
pick ROPE_LADDER
arrow left
use ROPE_LADDER SetLadderHook
arrow down
tap OnClickLever
wait 2.5

travel _2f_room_3_ex
tap OnClickWinchSwitch
expect played(57) == 1
expect played(58) == 0
expect status.bathcover_lift == false

travel west_tower_entrance_ex
pick PICKAXE
travel _1f_out_west_flowerpot
expect targets(ClickItem) == 0
use PICKAXE OnClickMining
expect status.mining_heavy_stone == true
expect status.item_status[5] == 2
expect played(168) == 1
pick WEIGHT

travel RoofTop_4_ex
use WEIGHT OnClickTable
expect status.alternator_set_stone == true
expect status.alternator_table_pos == 10

travel _2f_room_3_ex
expect status.alternator_table_pos == 3
tap OnClickWinchSwitch
expect status.bathcover_lift == true
expect status.flybugs_to_sensei == true
expect status.girl_dead[7] == true
expect played(57) == 1
expect played(58) == 1
wait 1.2
expect heart[7] == dead
expect played(162) == 0

# A second turn does nothing.
tap OnClickWinchSwitch
expect played(57) == 0

arrow right
expect stage == _2f_room_4_ex
arrow down
expect stage == _1f_bathroom_controller
expect status.alternator_table_pos == 1
expect status.bathcover_lift == true
pick WOMENS_HAIR
expect status.item_status[29] == 1

# The teacher's body lies in her room under the flies.
travel Room_1f_4_ex
tap OnClickSensei
expect windows == ""
