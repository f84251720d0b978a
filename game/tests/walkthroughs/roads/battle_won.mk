# Part of the ending walkthroughs, in the dinner battle (87): each time the
# sword's charge is full Omiyo strikes her pose for half a second, and
# SPECIAL tapped then makes her hit the teacher. Three hits win. The roll
# ends in Kako with Tanaka (84): ending F, the first extra shelf; then the
# seal breaks (77), and the extra library is open for good.
wait-until anim(Base/Omiyo) == waza 16
tap OnClickSpecial
expect played(146) == 1
wait-until anim(Base/Omiyo) == waza 12
tap OnClickSpecial
expect played(146) == 1
wait-until anim(Base/Omiyo) == waza 12
tap OnClickSpecial
expect played(146) == 1
wait-until stage == KakoWithTanaka 60
wait-until ended == 6 14
expect config.ending_achievement[6] == true
expect config.extra_shelf_status == [1,0,0,0]
wait-until stage == EpBreakSeal 3
wait 3.5
expect played(147) == 1
expect config.release_ex_library == 1
