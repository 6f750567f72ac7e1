#!/usr/bin/env bash
# Checks the built plug-in with an independent VST 2.4 host: Ardour's plug-in
# scanner loads it, reads its identity and writes what it found to a cache
# file, which this script compares with the identity the plug-in must report.
#
# usage: tools/ardour-check.sh [path/to/VK-Brindle.so]
#   Without a path, the newest build*/VKBrindle_artefacts/*/VST/VK-Brindle.so is used.
#   When the scanner is missing and we run as root, Debian's "ardour" package is
#   installed first (without recommended packages).
# Exit status: 0 identity as expected, 1 mismatch or scan failure, 2 set-up problem.

set -u

root="$(cd "$(dirname "$0")/.." && pwd)"
plugin="${1:-}"

if [ -z "$plugin" ]; then
    plugin="$(ls -t "$root"/build*/VKBrindle_artefacts/*/VST/VK-Brindle.so 2>/dev/null | head -n 1)"
fi

if [ -z "$plugin" ] || [ ! -f "$plugin" ]; then
    echo "ardour-check: no plug-in found; build it first or give its path" >&2
    exit 2
fi

find_scanner() {
    local found
    found="$(ls /usr/lib/ardour*/ardour-vst-scanner 2>/dev/null | sort -V | tail -n 1)"
    [ -n "$found" ] && echo "$found"
}

scanner="$(find_scanner)"

if [ -z "$scanner" ]; then
    if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null; then
        echo "ardour-check: Ardour's VST scanner is missing; install Debian's 'ardour' package" >&2
        exit 2
    fi

    echo "ardour-check: installing Debian's ardour package" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ardour > /dev/null \
        || { apt-get update > /dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ardour > /dev/null; } \
        || { echo "ardour-check: could not install ardour" >&2; exit 2; }
    scanner="$(find_scanner)"
fi

if [ -z "$scanner" ]; then
    echo "ardour-check: Ardour's VST scanner not found after installing" >&2
    exit 2
fi

# The scanner writes its cache below HOME: give it a throw-away one, which also
# keeps the plug-in's own per-user files out of the real home.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
cp "$plugin" "$work/VK-Brindle.so"

if ! HOME="$work/home" LD_LIBRARY_PATH="$(dirname "$scanner")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
        "$scanner" -f -v "$work/VK-Brindle.so" > "$work/scan.txt" 2>&1; then
    cat "$work/scan.txt" >&2
    echo "ardour-check: the scanner failed" >&2
    exit 1
fi

cat "$work/scan.txt"

info="$(grep -o '<VST2Info [^>]*>' "$work/scan.txt" | head -n 1)"

if [ -z "$info" ]; then
    echo "ardour-check: the scanner reported no plug-in" >&2
    exit 1
fi

failures=0

expect() {
    local key="$1" want="$2" got
    got="$(printf '%s\n' "$info" | grep -o " $key=\"[^\"]*\"" | sed -e "s/^ $key=\"//" -e 's/"$//')"

    if [ "$got" != "$want" ]; then
        echo "ardour-check: $key is '$got', expected '$want'" >&2
        failures=$((failures + 1))
    fi
}

expect id 1449865524            # 'Vk14'
expect name VK-Brindle
expect creator Velkor
expect category Instrument
expect n_inputs 2
expect n_outputs 2
expect n_midi_inputs 1
expect n_midi_outputs 1
expect is_instrument 1
expect can_process_replace 1
expect has_editor 1

if [ "$failures" -ne 0 ]; then
    echo "ardour-check: $failures mismatch(es)" >&2
    exit 1
fi

echo "ardour-check: Ardour's scanner read the expected identity"
