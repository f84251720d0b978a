# A new game from the title into the rooftop, where the game begins: a step
# to the next stage of the roof and back, so that there is a game to keep.
# The end of the script stores it in the browser, as leaving the page does.
expect scene == 0
new-game
tap OnButtonClose
expect scene == 1
expect stage == 32
travel 33
travel 32
expect stage == 32
