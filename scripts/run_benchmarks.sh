#!/usr/bin/env bash
# Runs every benchmark program of build folder $1, gathers the figures in $2 and prints them.
set -euo pipefail

printf 'name\tmeasured\tlimit\n' >"$2"
for program in "$1"/*_bench; do
    "$program" "$2"
done
echo
awk -F'\t' '{ printf "%-72s %10s %8s%s\n", $1, $2, $3, (NR > 1 && $2 + 0 > $3 + 0) ? "  MISSED" : "" }' "$2"
