# The library from the HUD, in both languages: the rooftop's books are there,
# a book opened is read at once but its mark is stored only when the library
# closes, and a long article pages through.
new-game
tap OnButtonClose
tap OnButtonLibrary
expect windows == library
expect targets(OnClickThumbnail(132)) == 1
expect targets(OnClickThumbnail(432)) == 1
tap OnClickThumbnail(132)
expect windows == library,article
expect dialog == "The Rooftop"
expect config.book_ids[132] == 2
tap OnClickClose
tap OnButtonLibrary
expect windows == ""
restart
expect config.book_ids[132] == 2
expect config.book_ids[432] == 1

# In Japanese, with a long book of the extra shelves collected.
set config.language_code 22
set config.book_ids[23] 1
new-game
tap OnButtonClose
tap OnButtonLibrary
tap OnClickThumbnail(432)
expect dialog == "灰色の扉"
tap OnClickClose
tap OnClickThumbnail(23)
expect dialog == "台帳の最後のページ"
expect targets(OnClickPrevPage) == 0
tap OnClickNextPage
expect targets(OnClickPrevPage) == 1
tap OnClickClose
tap OnButtonMenu
expect windows == ""
