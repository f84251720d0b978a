# answer needs an open dialog.
# exit: 1
# output: answer_without_dialog\.mk:6: answer yes: no dialog is open
new-game
tap OnButtonClose
answer yes
