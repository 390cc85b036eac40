#!/usr/bin/env bash
# End to end on a real X server: the Create Class road in the real quillmark, by keyboard as a
# user drives it (mnemonics, Tab, Space, arrow keys, Enter). From a new document: "C&reate
# Class", class, base and file names, three members through the Data Members dialog and the
# member editor, the options dialog, "&Create Files"; then both files on disk are compared byte
# for byte with the golden files.
#
# Usage: create_class.sh PATH_TO_QUILLMARK GOLDEN_FOLDER
set -euo pipefail

readonly quillmark=$1
readonly golden=$2
source "$(dirname "$0")/session.sh"

# The clock and time zone of the golden files.
export SOURCE_DATE_EPOCH=826034820 TZ=UTC
mkdir -p "$work/my.proj"
readonly file_name="$work/my.proj/Shape"

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with Quillmark1"

xdotool windowfocus --sync "$main" key alt+r
focus '^Create Class$'
# The focus starts on Cancel, "&Create Files" being disabled; the class name comes next.
xdotool key Tab
xdotool type --delay 20 'CShape'
xdotool key alt+s
xdotool type --delay 20 'CObject'
xdotool key alt+l
xdotool type --delay 20 "$file_name"
xdotool key alt+o  # "&operator=" off
xdotool key alt+r  # "Membe&rs..."
focus '^Data Members$'

# One member in the member editor: the name typed over the proposed one, the type typed, the
# keys that set kind, protection and flags, then the initialiser and Enter.
# Usage: add_member NAME TYPE INITIALISER [KEY...]
add_member() {
    local name=$1 type=$2 initialiser=$3
    shift 3
    xdotool key alt+a
    focus '^Add Data Member$'
    xdotool type --delay 20 "$name"
    xdotool key alt+t
    xdotool type --delay 20 "$type"
    [[ $# -eq 0 ]] || xdotool key "$@"
    xdotool key alt+i
    xdotool type --delay 20 "$initialiser"
    xdotool key Return
    until_gone '^Add Data Member$'
    focus '^Data Members$'
}
add_member m_nCount int 0
add_member m_pszName char NULL alt+k Down alt+p Down Down alt+c
add_member m_lTotal long 100 alt+p Down alt+s
xdotool key Return  # OK, which has had the focus since the dialog opened
until_gone '^Data Members$'
focus '^Create Class$'

xdotool key alt+m  # "&More..."
focus '^Create Class: More $'
xdotool key alt+c  # "DYN&CREATE"
xdotool key alt+f  # "&Father"
# Six boxes further in tab order, global "const*".
xdotool key Tab Tab Tab Tab Tab Tab space
xdotool key Return
until_gone '^Create Class: More $'
focus '^Create Class$'

xdotool key Return  # "&Create Files"
until_gone '^Create Class$'
exit_quillmark "$main"

for ext in h cpp; do
    cmp "$file_name.$ext" "$golden/Shape.$ext" || fail "Shape.$ext differs from the golden file"
done
echo "PASS"
