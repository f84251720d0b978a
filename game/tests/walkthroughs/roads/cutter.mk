# Part of the ending roads: the bolt cutter jams the third-floor elevator
# shutter (17). Pulled out, it frees the elevator, which stands on the third
# floor with Yagami on its roof.
travel Ev_3f_ex
pick BOLT_CUTTER
expect status.item_jammed_ev == false
