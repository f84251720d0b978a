# Part of the ending roads, with the bolt cutter in hand and the tree pot
# sunk: through the towers' tool holders to the garden scissors, and
# through the ivy down to the yard telepod (55).
play tower_door.mk
play holder.mk
play ivy.mk
