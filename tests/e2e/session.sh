# The session every end-to-end test runs in, sourced by the test scripts: a temporary folder
# ($work), its own Xvfb with openbox managing its windows, a fresh profile folder and the real
# quillmark, with helpers that wait for windows, titles and the program's exit. Every wait is
# for a window, a title or a process, never for time; a wait longer than $limit seconds is a
# failure, so that nothing hangs.

readonly limit=60

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-e2e-XXXXXX")
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null || true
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

# The window manager places, focuses and stacks the windows, as on a desktop. Its settings and
# caches stay in $work; it says it manages the screen by writing to the pipe.
mkfifo "$work/wm-ready"
HOME="$work" XDG_CONFIG_HOME="$work/wm" XDG_CACHE_HOME="$work/wm" openbox --sm-disable \
    --config-file "$(dirname "${BASH_SOURCE[0]}")/openbox-rc.xml" \
    --startup "sh -c 'echo >$work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm_pid=$!
read -r -t "$limit" <"$work/wm-ready" || fail "openbox did not start"

# xdotool dies with an X error (BadWindow) when a window it is looking at goes away meanwhile,
# as windows do while a dialog opens or closes. Such a failed look says nothing about the
# windows, so the helpers below look again instead of taking it for an answer.

# The visible windows matching the pattern, one id a line; fails when xdotool failed.
visible_windows() {
    local ids
    ids=$(xdotool search --onlyvisible --name "$1" 2>"$work/xdotool.err") && {
        printf '%s\n' "$ids"
        return 0
    }
    # Exit status 1 without an error message: no window matches.
    [[ ! -s $work/xdotool.err ]] && return 0
    return 1
}

# The window named by the pattern, once it is visible.
window() {
    local deadline=$((SECONDS + limit)) ids
    while ((SECONDS < deadline)); do
        ids=$(timeout $((deadline - SECONDS + 1)) xdotool search --sync --onlyvisible --name "$1" \
            2>/dev/null) || true
        if [[ -n $ids ]]; then
            head -n 1 <<<"$ids"
            return 0
        fi
    done
    return 1
}

# Gives the keyboard to the window named by the pattern, once it is visible: a test does not
# rely on the window manager's choice of the focus.
focus() {
    local id
    id=$(window "$1") || fail "no window \"$1\""
    xdotool windowfocus --sync "$id"
}

# Returns once no visible window matches the pattern.
until_gone() {
    local deadline=$((SECONDS + limit)) ids
    while ((SECONDS < deadline)); do
        if ids=$(visible_windows "$1") && [[ -z $ids ]]; then return 0; fi
        sleep 0.05  # polls, without taking a core from the program under test
    done
    fail "window \"$1\" did not close"
}

# Waits until the title of window $1 is the text $2; fails with the title it kept.
until_title() {
    local deadline=$((SECONDS + limit)) title=
    while ((SECONDS < deadline)); do
        title=$(xdotool getwindowname "$1" 2>/dev/null) || true
        [[ $title == "$2" ]] && return 0
        sleep 0.05
    done
    fail "title \"$title\" where \"$2\" was expected"
}

# Where window $1 stands on the screen and its size: "x y width height".
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# A click of the left button at x,y ($2,$3) inside window $1.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# Under the leak sanitizer, leaks of system libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export XDG_CONFIG_HOME="$work/config"

# Starts quillmark ($1), without waiting for any of its windows.
launch_quillmark() {
    QT_QPA_PLATFORM=xcb "$1" >"$work/quillmark.log" 2>&1 &
    app_pid=$!
}

# Starts quillmark ($1) and answers its About box.
start_quillmark() {
    launch_quillmark "$1"
    local about
    about=$(window '^About Quillmark$') || fail "no About box"
    xdotool windowfocus --sync "$about" key Return
    until_gone '^About Quillmark$'
}

# Quits with File > Exit from the main window ($1) and checks that quillmark ended well.
exit_quillmark() {
    xdotool windowfocus --sync "$1" key alt+f
    xdotool key x
    timeout "$limit" tail --pid="$app_pid" -f /dev/null || fail "quillmark did not exit"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    if [[ $status -ne 0 ]]; then
        cat "$work/quillmark.log" >&2
        fail "quillmark exited with status $status"
    fi
}
