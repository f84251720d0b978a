# The teacher hangs in chains in her room beyond the reception (3): a rope
# and a chain on her left, a chain on her right. The bolt cutter, pulled out
# of the third-floor elevator shutter (17), cuts both chains; once each side
# is loose a tap on her offers her rescue. The cutter is not used up.
new-game
tap OnButtonClose
set status.set_rope_ladder_rf true
travel _1f_main_gate
tap OnClickLever
wait 2.5

travel Ev_3f_ex
pick BOLT_CUTTER
expect status.item_jammed_ev == false

travel Room_1f_4_ex
tap OnClickSensei
expect played(154) == 0
use BOLT_CUTTER OnClickChain_L
expect status.sensei_lbind_cut == true
expect played(24) == 1
tap OnClickSensei
expect played(154) == 0
use BOLT_CUTTER OnClickChain_R
expect status.sensei_rbind_cut == true
tap OnClickSensei
expect played(154) == 1
expect windows == girlinfo
answer yes
expect status.girl_rescued[7] == true
expect heart[7] == rescued
expect targets(OnClickSensei) == 0
expect status.item_status[4] == 1

# She stays freed.
arrow right
arrow left
expect targets(OnClickSensei) == 0
