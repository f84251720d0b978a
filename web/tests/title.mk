# The page's first screen: the title, before anything is played.
expect scene == 0
wait 2
