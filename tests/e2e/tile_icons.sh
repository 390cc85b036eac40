#!/usr/bin/env bash
# End to end under a window manager: minimised document windows keep their row at the bottom
# of the MDI area. Window > Tile shares the room above the row among the other windows, so a
# click on a minimised window still reaches it; Window > Arrange Icons brings the row back
# above a window the user has dragged over it. Which window a click reached shows in the main
# window's title.
#
# Usage: tile_icons.sh PATH_TO_QUILLMARK [SCREENSHOT_FOLDER]
set -euo pipefail

readonly quillmark=$1 shots=${2:-}
source "$(dirname "$0")/session.sh"

# Places in the main window of the first start (960 × 768 pixels, three quarters of the
# screen): the minimise button of a maximised document window at the right of the menu bar,
# the first place of the row of minimised windows (just above the status bar) and the title
# bar of the left tile.
readonly minimise_button=(908 8) first_icon=(60 733) left_tile_title=(150 60)

screenshot() {
    [[ -z $shots ]] || import -window root "$shots/tile-icons-$1.png"
}

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
xdotool windowfocus --sync "$main" key ctrl+n ctrl+n
until_title "$main" 'C++ Quillmark - [Quillmark3]'
click_at "$main" "${minimise_button[@]}"
until_title "$main" 'C++ Quillmark - Quillmark3'
xdotool key ctrl+F6
until_title "$main" 'C++ Quillmark - Quillmark1'

xdotool key alt+w t  # Window > Tile
screenshot tiled
click_at "$main" "${first_icon[@]}"
until_title "$main" 'C++ Quillmark - Quillmark3'

# The left tile dragged down by its title bar over the row: Arrange Icons brings the minimised
# window back on top.
xdotool mousemove --sync --window "$main" "${left_tile_title[@]}" mousedown 1
for step in 1 2 3 4 5 6 7 8; do  # a drag the program sees move, in steps
    xdotool mousemove --sync --window "$main" "${left_tile_title[0]}" \
        $((left_tile_title[1] + 60 * step))
done
xdotool mouseup 1
screenshot dragged
xdotool key alt+w a  # Window > Arrange Icons
screenshot arranged
click_at "$main" "${first_icon[@]}"
until_title "$main" 'C++ Quillmark - Quillmark3'

exit_quillmark "$main"
echo "PASS"
