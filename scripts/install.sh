#!/usr/bin/env bash
# Builds the Release plug-in and installs VK-Brindle.so into ~/.vst/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVKB_BUILD_TESTS=OFF
cmake --build build/release --target VKBrindle_VST -j"$(nproc)"

plugin=$(find build/release -name 'VK-Brindle.so' -type f | head -n 1)
mkdir -p "$HOME/.vst"
cp "$plugin" "$HOME/.vst/VK-Brindle.so"
echo "Installed $HOME/.vst/VK-Brindle.so"
