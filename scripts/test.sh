#!/usr/bin/env bash
# Builds and runs every test: the unit and integration tests on the Release
# build, the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the readers of outside data under libFuzzer for a bounded time, and the
# threading tests under ThreadSanitizer. Any failure or sanitizer report fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's time, printed at the end (also when a stage fails), so that a
# slow stage shows in every log.
stage_names=()
stage_times=()
stage_started=$SECONDS
current_stage=""
begin_stage() {
    end_stage
    current_stage="$1"
    stage_started=$SECONDS
    echo "== $1"
}
end_stage() {
    if [ -n "$current_stage" ]; then
        stage_names+=("$current_stage")
        stage_times+=($((SECONDS - stage_started)))
        current_stage=""
    fi
}
print_stage_times() {
    local status=$?
    end_stage
    echo "== Stage times"
    local i
    for i in "${!stage_names[@]}"; do
        printf '%6d s  %s\n' "${stage_times[$i]}" "${stage_names[$i]}"
    done
    printf '%6d s  in all%s\n' "$SECONDS" "$([ "$status" -eq 0 ] || echo ", failed in the last stage")"
}
trap print_stage_times EXIT

begin_stage "Dependencies"
scripts/deps.sh

jobs=$(nproc)

# Ninja starts a target's files as soon as their own inputs are ready, where
# make first waits for every library the target links. Applies to new build
# folders only (an existing one keeps the generator it was made with).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# The unit-test executables, one per area below tests/ (the integration tests
# need the plug-in and the test host, which the sanitizer stages do not build).
unit_targets=()
for dir in tests/*/; do
    area=$(basename "$dir")
    case "$area" in support|fixtures|integration) continue ;; esac
    unit_targets+=("${area}_tests")
done

# Tests labelled "onscreen" open real windows and move the pointer: they run
# one at a time on a virtual X server of their own (without a display they
# fail). Every other test runs without a display, as offscreen drawing must:
# not with DISPLAY unset, as the framework then tries ":0.0" and talks to
# whatever X server sits there (a desktop's, another run's), but with a
# socket path below /dev/null, which no server can hold and which Xlib gives
# up on at once, without a connection attempt or a name lookup.
no_display=/dev/null/X0
run_onscreen_tests() {
    xvfb-run -a ctest --test-dir "$1" --output-on-failure -L onscreen
}

begin_stage "Release: build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release
cmake --build build/test -j"$jobs"
begin_stage "Release: unit and integration tests"
env DISPLAY="$no_display" ctest --test-dir build/test --output-on-failure -j"$jobs" -LE onscreen
begin_stage "Release: on-screen tests"
run_onscreen_tests build/test

begin_stage "An independent host: Ardour's scanner and a dummy-backend session"
tools/ardour-check.sh "$(find build/test -name 'VK-Brindle.so' -type f | head -n 1)"

begin_stage "AddressSanitizer + UndefinedBehaviorSanitizer: build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The unit tests, and the built plug-in closed in the test host with its menus
# and dialogs open (editor_close_tests, which brings the plug-in and the host).
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVKB_SANITIZE=ON -DVKB_INTEGRATION_TESTS=OFF \
    -DVKB_EDITOR_CLOSE_TESTS=ON
cmake --build build/asan -j"$jobs" --target "${unit_targets[@]}" editor_close_tests
begin_stage "AddressSanitizer + UndefinedBehaviorSanitizer: unit tests"
env DISPLAY="$no_display" ctest --test-dir build/asan --output-on-failure -j"$jobs" -LE 'integration|onscreen'
begin_stage "AddressSanitizer + UndefinedBehaviorSanitizer: on-screen tests"
run_onscreen_tests build/asan

begin_stage "Fuzzing every reader of outside data"
scripts/fuzz.sh "${VKB_FUZZ_SECONDS:-20}"

begin_stage "ThreadSanitizer: build"
# Only the areas whose sources mention a threaded suite are built: the others
# have no test this stage runs.
threaded_targets=()
for target in "${unit_targets[@]}"; do
    if grep -rq Threaded "tests/${target%_tests}"; then
        threaded_targets+=("$target")
    fi
done
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DVKB_TSAN=ON -DVKB_INTEGRATION_TESTS=OFF
cmake --build build/tsan -j"$jobs" --target "${threaded_targets[@]}"
begin_stage "ThreadSanitizer: threading tests"
env DISPLAY="$no_display" ctest --test-dir build/tsan --output-on-failure -j"$jobs" -R Threaded

end_stage
echo "All tests passed."
