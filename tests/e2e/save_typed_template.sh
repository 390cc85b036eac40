#!/usr/bin/env bash
# End to end on a real X server: starts the real quillmark under its own Xvfb with a fresh
# profile folder, answers the About box, types into the .h template, saves with Ctrl+S through
# the Save As dialog, quits with File > Exit, and checks the saved file and the profile.
# xdotool is the user's keyboard.
#
# Usage: save_typed_template.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

readonly document="$work/house style"
start_quillmark "$quillmark"

# The new document's .h template box has the focus: type at its end, then Ctrl+S.
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with Quillmark1"
xdotool windowfocus --sync "$main" key ctrl+End
xdotool type --delay 20 '// e2e'
xdotool key ctrl+s

save_as=$(window '^Save As$') || fail "no Save As dialog"
xdotool windowfocus --sync "$save_as" key ctrl+a
xdotool type --delay 20 "$document"
xdotool key Return
window '^C\+\+ Quillmark - \[house style\]$' >/dev/null || fail "the document was not saved"

exit_quillmark "$main"

# 241 bytes of the default .h template and the 6 typed, then the 489 of the .cpp template.
[[ -f $document ]] || fail "no saved file"
size=$(stat -c %s "$document")
[[ $size -eq 740 ]] || fail "saved file has $size bytes, not 740"
[[ $(od -An -tu1 -N1 "$document" | tr -d ' ') -eq 247 ]] || fail "wrong length prefix"
[[ $(tail -c +243 "$document" | head -c 6) == '// e2e' ]] || fail "typed text not at the end of the .h template"

profile="$XDG_CONFIG_HOME/quillmark/quillmark.ini"
grep -qxF "File1=$document" "$profile" || fail "File1 is not the saved document"
for key in lft rgt top btm; do
    grep -qE "^$key=-?[0-9]+$" "$profile" || fail "no \"$key\" in section window"
done
echo "PASS"
