#!/usr/bin/env bash
# quillmark.exe end to end under Wine, on a real X server (Xvfb) with a window manager
# (openbox), driven by keys as a user drives it: the help window shown and closed twice, the
# Create Class road with three members
# writes files byte-identical to the golden files (those the Linux program writes), Save As
# writes the 734-byte document of a new document, the Code Style dialog and "Save Description
# As..." of the "Cl&ass" menu give a class in a style and its description, from which
# quillmark-gen.exe writes the same files, and Exit writes the profile under %APPDATA%.
#
# Usage: desktop_road.sh PATH_TO_QUILLMARK_EXE GOLDEN_FOLDER NEW_DOCUMENT PATH_TO_QUILLMARK_GEN_EXE
set -euo pipefail

readonly quillmark=$1
readonly golden=$2
readonly new_document=$3
readonly gen=$4
source "$(dirname "$0")/../e2e/session.sh"
source "$(dirname "$0")/../e2e/create_class_road.sh"

# A Wine prefix of the test's own, made while the X server is up, so that Wine's windows are
# X windows the window manager manages.
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' WINEARCH=win64
wineboot --init </dev/null >/dev/null 2>&1 || fail "wineboot failed"
cleanup_wine() { wineserver -k 2>/dev/null || true; cleanup; }
trap cleanup_wine EXIT

# The clock and time zone of the golden files; the paths as Windows sees them (Z: is /).
export SOURCE_DATE_EPOCH=826034820 TZ=UTC
mkdir -p "$work/my.proj"
readonly file_name="$work/my.proj/Shape"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

wine "$quillmark" >"$work/quillmark.log" 2>&1 &
app_pid=$!
focus '^About Quillmark$'
xdotool key Return
until_gone '^About Quillmark$'
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with Quillmark1"

# The help window, modeless and owned by the main window: F1 shows it, "Thank You" (Enter)
# and Escape close it, and the next F1 shows a new one.
for close_key in Return Escape; do
    xdotool windowfocus --sync "$main" key F1
    focus '^The Little Help$'
    xdotool key "$close_key"
    until_gone '^The Little Help$'
done

# Create Class, as tests/e2e/create_class.sh drives the Linux program.
create_class_road "$main" "$(windows_path "$file_name")"
for ext in h cpp; do
    cmp "$file_name.$ext" "$golden/Shape.$ext" || fail "Shape.$ext differs from the golden file"
done

# Save As, for the new document nobody has changed.
focus '^C\+\+ Quillmark - \[Quillmark1\]$'
xdotool key alt+f
xdotool key a
focus '^Save As$'
xdotool type --delay 20 "$(windows_path "$work/Templates")"
xdotool key Return
until_gone '^Save As$'
main=$(window '^C\+\+ Quillmark - \[Templates\]$') || fail "no main window with Templates"
cmp "$work/Templates" "$new_document" || fail "the saved document is not the new document's"

# The code style by keys; Create Class, which keeps the class, writes it in the style to
# another file; its description saved. The dialog manager selects a field's text when a
# mnemonic moves the focus there, so that typing replaces it.
xdotool key alt+a s  # "Cl&ass", "Code &Style..."
focus '^Code Style$'
xdotool key alt+p  # "Use #&pragma once"
xdotool key alt+n
xdotool type --delay 20 'geo::shapes'
xdotool key alt+x
xdotool type --delay 20 '.hpp'
xdotool key Return
until_gone '^Code Style$'
focus '^C\+\+ Quillmark - \[Templates\]$'
xdotool key alt+r
focus '^Create Class$'
xdotool key alt+l
xdotool type --delay 20 "$(windows_path "$work/Styled")"
xdotool key Return
until_gone '^Create Class$'
focus '^C\+\+ Quillmark - \[Templates\]$'
xdotool key alt+a a  # "Save Description &As..."
focus '^Save As$'
xdotool type --delay 20 "$(windows_path "$work/Styled.json")"
xdotool key Return
until_gone '^Save As$'
grep -q $'^#pragma once\r$' "$work/Styled.hpp" || fail "Styled.hpp has no #pragma once"
mkdir "$work/gen"
wine "$gen" -o "$(windows_path "$work/gen/Styled")" "$(windows_path "$work/Styled.json")" \
    >"$work/gen.log" 2>&1 || fail "quillmark-gen.exe refused the saved description"
for ext in hpp cpp; do
    cmp "$work/Styled.$ext" "$work/gen/Styled.$ext" || fail "quillmark-gen.exe's Styled.$ext differs"
done

exit_quillmark "$main"
profile=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/quillmark/quillmark.ini')
[[ -n $profile ]] || fail "no profile under %APPDATA%"
for key in lft rgt top btm; do
    grep -q "^$key=-\?[0-9]*"$'\r'"\$" "$profile" || fail "no $key in the profile"
done
grep -qF "File1=$(windows_path "$work/Templates")"$'\r' "$profile" ||
    fail "the saved document is not the first recent file"
echo "PASS"
