# The house ads of the desktop: no interstitial at the first game-scene start
# of a launch, nor within twenty seconds of it; a later start shows one, over
# everything, until its close control has counted down and is tapped. The
# library shows the banner while it is open.
new-game
tap OnButtonClose
expect ad == none
wait 20
tap OnButtonMenu
tap OnClickReturnTitle
answer yes
expect scene == 0
new-game
expect windows == tutorial
expect targets(OnButtonClose) == 0
close-ad
expect ad == none
expect log("AdMob Interstitial - OnAdFullScreenContentClosed.") == 1
tap OnButtonClose
tap OnButtonLibrary
wait 1
expect log("AdMob: BannerView Loaded") == 1
tap OnButtonLibrary
tap OnButtonLibrary
expect log("AdMob: Reqesting BannerView") == 1
