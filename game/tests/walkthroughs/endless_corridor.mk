# The booth by the endless corridor (73): the rolling shutter rises at the
# first tap and lets the player through at the next. In the corridor (70)
# left, left, right, right, right, left, right leads after the seventh door
# to the landfill (71); a wrong door starts the count again without a word.
# Every door is a step. In the dark landfill C.SON does not answer; with the
# light on she is rescued. The game starts at the booth.
new-game
tap OnButtonClose
set status.current_stage_id 73
set status.step_count 1
back
answer yes
restart
continue
expect stage == 73
tap OpenTheShutter
expect played(99) == 1
expect status.mugen_entrance_open == true
expect stage == 73
tap OpenTheShutter
expect stage == MugenEntrance
expect status.step_count == 2
arrow up
expect stage == MugenCorridor

# Two right doors, then a wrong one: back to the start of the count.
tap OnClickDoor(0)
tap OnClickDoor(0)
expect status.mugen_door_index == 2
tap OnClickDoor(0)
expect status.mugen_door_index == 0
expect stage == MugenCorridor
expect status.step_count == 6

tap OnClickDoor(0)
tap OnClickDoor(0)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(1)
tap OnClickDoor(0)
expect status.mugen_door_index == 6
expect stage == MugenCorridor
tap OnClickDoor(1)
expect status.mugen_door_index == 7
expect stage == MugenLandfill
expect played(93) == 10
expect status.step_count == 13

# In the dark she does not answer; with the light on she is saved.
expect status.landfill_light == false
tap RescureGirl
expect windows == ""
tap OnClickSwitch(1)
expect played(95) == 1
expect status.landfill_light == true
tap RescureGirl
expect windows == girlinfo
answer yes
expect status.girl_rescued[2] == true
expect heart[2] == rescued
expect targets(RescureGirl) == 0

# Out by the way back to the booth; the light is off again next time, the
# landfill empty, and through the corridor either door leads straight there.
arrow down
expect stage == MugenReturn
arrow right
expect stage == 73
tap OpenTheShutter
arrow up
tap OnClickDoor(1)
expect stage == MugenLandfill
expect status.landfill_light == false
expect targets(RescureGirl) == 0
