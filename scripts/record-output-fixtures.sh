#!/usr/bin/env bash
# Records the plug-in's complete MIDI output for the scenarios of
# tests/support/RecordedOutputScenarios.cpp into tests/fixtures/recorded-output,
# which RecordedOutputTest replays. The fixtures pin the output down before the
# block processing is changed for speed: regenerate them only together with a
# behaviour fix that a test of its own shows, never to make a change pass.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${VKB_BUILD_DIR:-build/test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j4 --target record_output_fixtures
"$build/record_output_fixtures" tests/fixtures/recorded-output
