# Part of the ending roads: Yagami rides on the elevator car's roof. Called
# down to the first-floor hall (1), the car brings her level with the second
# floor's broken shutter, up the stairs (5), where she is rescued before the
# car goes anywhere near the fourth floor.
travel Ev_1f_ex
tap OnClickEvShutter
arrow up
tap OnClickGirl_yagami
answer yes
expect status.girl_rescued[5] == true
