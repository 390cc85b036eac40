#!/usr/bin/env bash
# End to end on a real X server: starts the real quillmark under its own Xvfb with a fresh
# profile folder, answers the About box, types into the .h template, saves with Ctrl+S through
# the Save As dialog, quits with File > Exit, and checks the saved file and the profile.
# xdotool is the user's keyboard. Every wait is for a window or a process, never for time.
#
# Usage: save_typed_template.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
readonly limit=60  # seconds after which a wait counts as a failure, so that nothing hangs

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-e2e-XXXXXX")
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb chooses a free display number itself and writes it to the pipe once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t "$limit" display <"$work/display" || fail "Xvfb did not start"
export DISPLAY=":$display"

# The window named by the pattern, once it is visible.
window() {
    timeout "$limit" xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Returns once no visible window matches the pattern.
until_gone() {
    timeout "$limit" bash -c 'while xdotool search --onlyvisible --name "$1" >/dev/null; do :; done' \
        _ "$1" || fail "window \"$1\" did not close"
}

# Under the leak sanitizer, leaks of system libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"

readonly document="$work/house style"
export XDG_CONFIG_HOME="$work/config"
QT_QPA_PLATFORM=xcb "$quillmark" >"$work/quillmark.log" 2>&1 &
app_pid=$!

about=$(window '^About Quillmark$') || fail "no About box"
xdotool windowfocus --sync "$about" key Return
until_gone '^About Quillmark$'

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

xdotool windowfocus --sync "$main" key alt+f
xdotool key x
timeout "$limit" tail --pid="$app_pid" -f /dev/null || fail "quillmark did not exit"
status=0
wait "$app_pid" || status=$?
app_pid=
if [[ $status -ne 0 ]]; then
    cat "$work/quillmark.log" >&2
    fail "quillmark exited with status $status"
fi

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
