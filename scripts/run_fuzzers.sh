#!/usr/bin/env bash
# Runs each reader of fuzz program $1 for $2 seconds, $3 at a time; further arguments choose the readers.
# Corpus, log and findings of a reader are kept in a folder of its name beside the program.
set -euo pipefail

export program=$(realpath "$1") seconds=$2
jobs=$3
shift 3

fuzz_one() {
    local folder="$(dirname "$program")/runs/$1"
    mkdir -p "$folder/corpus"
    # The largest legal picture takes 512 MiB, and the sanitizer holds on to freed memory.
    if FUZZ_TARGET=$1 FUZZ_CORPUS="$folder/corpus" "$program" "$folder/corpus" -artifact_prefix="$folder/" \
        -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 >"$folder/log" 2>&1; then
        echo "$1: $(tail -1 "$folder/log")"
    else
        echo "$1: FAILED, see $folder/log"
        return 1
    fi
}
export -f fuzz_one

if (($#)); then printf '%s\n' "$@"; else "$program"; fi | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'
