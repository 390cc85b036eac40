#!/usr/bin/env bash
# The benchmarks of the generation and of quillmark-gen, with the comparisons the project
# promises: ReplacePlaceholder at least five times sed's throughput on the same text and linear
# in the text's length; member texts and compositions flat per member within 20 %; the whole
# quillmark-gen process within two times of a minimal C generator of the same two files linked
# the same way (against the shared system libraries), and its ratio to the same generator
# writing safely, and the start of a C++ program with quillmark-gen's shared libraries that does
# nothing else. bench/cli/large_runs.py measures large descriptions, batches and projects.
# Usage: bench/run.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

check() {  # check DESCRIPTION CONDITION(awk) : prints the verdict, remembers a failure
    if awk "BEGIN { exit !($2) }"; then echo "  ok    $1"; else echo "  FAIL  $1"; status=1; fi
}

now_ns() { date +%s%N; }

echo "== Google Benchmark: bench/GenerationBench.cpp"
# Five repetitions, interleaved; the best of them is the figure, as the machine may be shared.
"$build/bench/generation_bench" --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
    --benchmark_out="$work/bench.csv" --benchmark_out_format=csv
figure() {  # figure NAME COLUMN: the highest rate in a column over the repetitions of NAME
    awk -F, -v name="\"$1\"" -v column="$2" '
        $1 == name && $column + 0 > best { best = $column + 0 }
        END { printf "%.0f\n", best }' "$work/bench.csv"
}
# CSV columns: name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second
mbps() { awk -v b="$(figure "$1" 6)" 'BEGIN { printf "%.0f", b / 1048576 }'; }

echo
echo "== ReplacePlaceholder against sed 's/<ClassName>/CShape/g' on the same 100 MiB texts"
make_text() {  # make_text LINE_BYTES FILE: lines ending "<ClassName>", 100 MiB in all
    local filler
    filler=$(head -c $(($1 - 12)) /dev/zero | tr '\0' x)
    { yes "$filler<ClassName>" || true; } | head -n $((104857600 / $1)) > "$2"
}
for spec in "1024 PerKB one per KB" "20 Every20Bytes one every 20 bytes"; do
    read -r line_bytes name label <<< "$spec"
    make_text "$line_bytes" "$work/text"
    bytes=$(stat -c %s "$work/text")
    best=0
    for _ in 1 2 3; do
        start=$(now_ns)
        sed 's/<ClassName>/CShape/g' "$work/text" > /dev/null
        elapsed=$(($(now_ns) - start))
        if [ "$best" = 0 ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
    done
    sed_mbps=$(awk -v b="$bytes" -v t="$best" 'BEGIN { printf "%.0f", b / 1048576 / (t / 1e9) }')
    ours=$(mbps "BM_ReplacePlaceholder$name/104857600")
    large=$(mbps "BM_ReplacePlaceholder$name/419430400")
    echo "  placeholder $label: ReplacePlaceholder $ours MB/s (400 MiB: $large MB/s), sed $sed_mbps MB/s"
    check "at least 5 x sed ($(awk -v a="$ours" -v b="$sed_mbps" 'BEGIN { printf "%.1f", a / b }') x)" "$ours >= 5 * $sed_mbps"
    check "linear: 400 MiB within 20 % of the 100 MiB throughput" "$large >= 0.8 * $ours && $ours >= 0.8 * $large"
done

echo
echo "== Time per member, 1,000 to 100,000 members (caches evicted before each run)"
iterations() { case $1 in 1000) echo 400 ;; 10000) echo 100 ;; *) echo 20 ;; esac; }
for bench in BM_MemberTexts BM_Compose; do
    per=()
    for n in 1000 10000 100000; do
        per+=("$(awk -v i="$(figure "$bench/$n/iterations:$(iterations "$n")" 7)" 'BEGIN { printf "%.1f", 1e9 / i }')")
    done
    echo "  $bench: ${per[0]} / ${per[1]} / ${per[2]} ns per member"
    check "$bench flat within 20 %" "${per[2]} <= 1.2 * ${per[0]} && ${per[0]} <= 1.2 * ${per[2]} && ${per[1]} <= 1.2 * ${per[0]}"
done

echo
echo "== Whole process: quillmark-gen for CShape against bench/floors/minimal_gen.c"
# The floor writes the same two files (checked byte for byte), plainly and, as quillmark-gen
# does, through synced temporary files renamed over the targets in a synced folder. Beside them,
# bench/floors/library_start.cpp only starts the shared libraries quillmark-gen loads: what is
# left of the limit for quillmark-gen's own work. The four run in turn, so that the machine's
# drift touches each alike; the medians of five rounds are compared.
rounds=5
runs=60
mkdir -p "$work/gen" "$work/plain" "$work/safe"
gen=("$build/src/cli/quillmark-gen" --yes -c CShape -b CObject -o "$work/gen/Shape")
floor() {  # floor FOLDER [--safe]
    "$build/bench/minimal_gen" ${2:+"$2"} "$here/templates/Shape.h.in" \
        "$here/templates/Shape.cpp.in" CShape CObject "$1/Shape"
}
SOURCE_DATE_EPOCH=0 "${gen[@]}" > /dev/null 2>&1
SOURCE_DATE_EPOCH=0 floor "$work/plain"
for file in Shape.h Shape.cpp; do
    cmp -s "$work/gen/$file" "$work/plain/$file" || { echo "  FAIL  the floor's $file differs"; status=1; }
done
time_runs() {  # time_runs COMMAND...: mean microseconds per run
    local start
    start=$(now_ns)
    for ((i = 0; i < runs; i++)); do "$@" > /dev/null 2>&1; done
    echo $((($(now_ns) - start) / runs / 1000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
gen_us=() plain_us=() safe_us=() start_us=()
for ((round = 0; round < rounds; round++)); do
    gen_us+=("$(time_runs "${gen[@]}")")
    plain_us+=("$(time_runs floor "$work/plain")")
    safe_us+=("$(time_runs floor "$work/safe" --safe)")
    start_us+=("$(time_runs "$build/bench/library_start")")
done
gen_median=$(median "${gen_us[@]}")
plain_median=$(median "${plain_us[@]}")
safe_median=$(median "${safe_us[@]}")
echo "  quillmark-gen $gen_median us, plain floor $plain_median us, safe floor $safe_median us" \
    "(medians of $rounds rounds of $runs runs)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
check "within 2 x the plain floor ($(ratio "$gen_median" "$plain_median") x)" \
    "$gen_median <= 2 * $plain_median"
echo "  against the safe floor: $(ratio "$gen_median" "$safe_median") x"
start_median=$(median "${start_us[@]}")
echo "  starting the shared libraries alone: $start_median us ($(ratio "$start_median" "$plain_median") x the plain floor)"

exit $status
