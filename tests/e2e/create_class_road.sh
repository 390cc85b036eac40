# The Create Class road by keyboard, as a user drives it (mnemonics, Tab, Space, arrow keys,
# Enter), for the Linux program and for quillmark.exe under Wine alike: from the main window of
# a new document, "C&reate Class", class, base and file names, three members through the Data
# Members dialog and the member editor, the options dialog, "&Create Files". The files it writes
# are those of tests/data/road. Sourced after session.sh.
#
# Usage: create_class_road MAIN_WINDOW FILE_NAME_AS_TYPED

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

create_class_road() {
    local main=$1 typed_file_name=$2
    xdotool windowfocus --sync "$main" key alt+r
    focus '^Create Class$'
    # The focus starts on Cancel, "&Create Files" being disabled; the class name comes next.
    xdotool key Tab
    xdotool type --delay 20 'CShape'
    xdotool key alt+s
    xdotool type --delay 20 'CObject'
    xdotool key alt+l
    xdotool type --delay 20 "$typed_file_name"
    xdotool key alt+o  # "&operator=" off
    xdotool key alt+r  # "Membe&rs..."
    focus '^Data Members$'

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
}
