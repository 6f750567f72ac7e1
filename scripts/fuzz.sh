#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build/fuzz and runs each one for a bounded time, starting from the corpus
# of real documents in fuzz/corpus/<reader>/. New inputs the fuzzers find go to
# a scratch folder, not into the repository.
#
#   scripts/fuzz.sh [seconds per fuzzer, default 20]
#
# VKB_FUZZ_BUILD_DIR chooses another build folder (default build/fuzz).
#
# A crash, sanitizer report, broken invariant or an input that runs longer
# than 10 s fails the run; the input is kept in <build folder>/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
build="${VKB_FUZZ_BUILD_DIR:-build/fuzz}"
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

scripts/deps.sh

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVKB_FUZZ=ON -DVKB_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j"$jobs" --target vkb_fuzzers

findings="$build/findings"
mkdir -p "$findings"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One fuzzer per core at a time: each still runs for its full time on a core
# of its own, and a machine with more cores finishes sooner.
fuzz_one() {
    local reader="$1"
    local scratch log dict
    scratch=$(mktemp -d)
    log="$build/$reader.log"
    dict="fuzz/xml_file.dict"
    if [ "$reader" = state_chunk ]; then dict="fuzz/state_chunk.dict"; fi
    if "$build"/fuzz/vkb_fuzz_"$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
           -artifact_prefix="$findings/$reader-" -print_final_stats=1 -dict="$dict" \
           "$scratch" "fuzz/corpus/$reader" > "$log" 2>&1; then
        echo passed > "$build/$reader.result"
    else
        echo failed > "$build/$reader.result"
    fi
    rm -rf "$scratch"
}

readers=(state_chunk settings_file midi_table preset_file custom_scale_file)
running=0
for reader in "${readers[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    echo "== fuzzing the $reader reader for ${seconds} s"
    rm -f "$build/$reader.result"
    fuzz_one "$reader" &
    running=$((running + 1))
done
wait

failed=0
passed=0
for reader in "${readers[@]}"; do
    log="$build/$reader.log"
    if [ "$(cat "$build/$reader.result" 2>/dev/null)" = passed ]; then
        echo "$reader: $(grep -E "^stat::number_of_executed_units" "$log" || true)"
        passed=$((passed + 1))
    else
        echo "FAILED: the $reader fuzzer found a problem (log: $log, input in $findings/)"
        grep -E "ERROR|invariant broken|SUMMARY" "$log" | head -n 5 || true
        failed=$((failed + 1))
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
