#!/usr/bin/env bash
# End to end under a window manager: the help window stays above the main window, its owner,
# when the user clicks into the main window, and it is usable beside a modal dialog: with
# Create Class open, the dialog's "&Help" raises and activates it, and a click on its "Thank
# You" button closes it, while Create Class stays open.
#
# Usage: help_window.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

# A place in the main window that the help window, centred over it, leaves free; and the
# help window's "Thank You" button, which Create Class leaves free.
readonly main_free=(100 600) thank_you=(163 350)

# Returns once window $1 is the active window.
until_active() {
    local deadline=$((SECONDS + limit))
    while ((SECONDS < deadline)); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && return 0
        sleep 0.05
    done
    fail "window $1 did not become active"
}

# Fails unless window $1 stands above window $2 in the window manager's stacking order.
expect_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ' ' | tr ',' '\n')
    local above below
    above=$(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1) || fail "$1 not stacked"
    below=$(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1) || fail "$2 not stacked"
    ((above > below)) || fail "window $1 is below window $2: $(tr '\n' ' ' <<<"$order")"
}

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
xdotool windowfocus --sync "$main" key F1
help=$(window '^The Little Help$') || fail "no help window"

click_at "$main" "${main_free[@]}"
until_active "$main"
expect_above "$help" "$main"

xdotool key alt+r
create_class=$(window '^Create Class$') || fail "no Create Class dialog"
xdotool windowfocus --sync "$create_class" key alt+h
until_active "$help"
click_at "$main" "${main_free[@]}"
expect_above "$help" "$main"
click_at "$help" "${thank_you[@]}"
until_gone '^The Little Help$'
[[ -n $(visible_windows '^Create Class$') ]] || fail "Create Class closed with the help window"

xdotool windowfocus --sync "$create_class" key Escape
until_gone '^Create Class$'
exit_quillmark "$main"
echo "PASS"
