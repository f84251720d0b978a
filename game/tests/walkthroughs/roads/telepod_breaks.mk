# Part of the ending roads, with Kako rescued while the teacher waits: to the
# chapel once more by the yard telepod, its dials as they were. The chapel's
# telepod breaks for good as the player arrives.
travel Yard_telepod_ex
tap OnClickGate
wait-until stage == chapel_2f_2 10
wait 1
expect status.telepod_malfunction == true
