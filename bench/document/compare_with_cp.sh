#!/usr/bin/env bash
# Saves and opens a document with two 50 MB templates and copies the same 100 MB file with cp,
# all in one run and one folder ($TMPDIR or /tmp), interleaved (cp, save and open in a random
# order in each of five rounds, so that the machine's drift touches each alike), then compares
# the medians: saving and opening must each take at most three times as long as cp.
set -euo pipefail
bench=${1:?usage: compare_with_cp.sh PATH_TO_DOCUMENT_BENCH}
limit=3

results=$(mktemp)
trap 'rm -f "$results"' EXIT
"$bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=csv

awk -F, -v limit="$limit" '
  $1 ~ /_median"$/ {
    name = $1
    gsub(/"/, "", name)
    gsub(/^BM_|\/real_time_median$/, "", name)
    ms[name] = $3
  }
  END {
    cp = ms["CopyWithCp"]
    if (cp <= 0) { print "no figure for cp"; exit 1 }
    printf "\n%-14s %10s %8s\n", "operation", "median ms", "x cp"
    printf "%-14s %10.1f %8s\n", "cp", cp, "1.00"
    failed = 0
    split("SaveDocument OpenDocument", ops, " ")
    for (i = 1; i in ops; ++i) {
      ratio = ms[ops[i]] / cp
      printf "%-14s %10.1f %8.2f\n", ops[i], ms[ops[i]], ratio
      if (ratio > limit) failed = 1
    }
    if (failed) { printf "slower than %d x cp\n", limit; exit 1 }
  }' "$results"
