# The game menu from the HUD: the volume and the language change at once and
# outlive a new launch; a slot saved is loaded again; share and review reach
# the platform (on the desktop: the clipboard and the desktop's opener).
new-game
tap OnButtonClose
tap OnButtonMenu
expect windows == menuinfo
tap OnClickVolume(-1)
tap OnClickVolume(-1)
expect config.master_volume == 3
tap OnClickLanguage(1)
expect config.language_code == 22
# No second language to the right of Japanese.
expect targets(OnClickLanguage(1)) == 0
tap OnClickShare
expect log("Sharing") == 1
tap OnClickAppReview
expect log("Opening https://android-store.example/store/apps/details?id=com.quenmark.murkhold") == 1
tap OnCloseWindow
expect windows == ""

# Nothing to save before the first step; after it, slot 1 takes the game.
tap OnButtonMenu
expect targets(SavePoint(0)) == 0
tap OnButtonMenu
arrow left
expect status.step_count == 1
tap OnButtonMenu
tap SavePoint(0)
answer yes
tap OnCloseWindow
arrow right
expect status.step_count == 2
expect stage == 32

# Loading it puts the game back where it was saved.
tap OnButtonMenu
tap LoadPoint(0)
answer yes
expect status.step_count == 1
expect stage == 33
expect windows == ""

# A new launch reads the settings back.
restart
expect config.master_volume == 3
expect config.language_code == 22
