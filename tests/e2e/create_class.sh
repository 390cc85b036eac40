#!/usr/bin/env bash
# End to end on a real X server: the Create Class road of create_class_road.sh in the real
# quillmark, by keyboard as a user drives it; then both files on disk are compared byte for byte
# with the golden files.
#
# Usage: create_class.sh PATH_TO_QUILLMARK GOLDEN_FOLDER
set -euo pipefail

readonly quillmark=$1
readonly golden=$2
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/create_class_road.sh"

# The clock and time zone of the golden files.
export SOURCE_DATE_EPOCH=826034820 TZ=UTC
mkdir -p "$work/my.proj"
readonly file_name="$work/my.proj/Shape"

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with Quillmark1"

create_class_road "$main" "$file_name"
exit_quillmark "$main"

for ext in h cpp; do
    cmp "$file_name.$ext" "$golden/Shape.$ext" || fail "Shape.$ext differs from the golden file"
done
echo "PASS"
