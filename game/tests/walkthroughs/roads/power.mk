# Part of the ending roads, played from the open main gate (38): the pickaxe
# by the west tower's door (18) breaks the heavy stone in the flower bed
# (41) on the weight. Up the rope ladder it goes onto the alternator table
# (34): ten steps of power.
travel west_tower_entrance_ex
pick PICKAXE
travel _1f_out_west_flowerpot
use PICKAXE OnClickMining
pick WEIGHT
travel RoofTop_4_ex
use WEIGHT OnClickTable
expect status.alternator_table_pos == 10

# Five steps down to the sensor post (39), with power to spare: its lever
# sinks the tree pot, and the east side of the grounds opens.
travel _1f_out_sensor_ex
expect status.alternator_table_pos == 5
tap OnClickLever
wait 3
expect status.sink_treepot == true
