#!/usr/bin/env bash
# Checks the built plug-in with an independent VST 2.4 host, Ardour:
# 1. Ardour's plug-in scanner loads it, reads its identity and writes what it
#    found to a cache file, which is compared with the identity the plug-in
#    must report;
# 2. Ardour's Lua session tool, on its "None (Dummy)" audio backend, creates a
#    session, puts the plug-in on a MIDI track, reads its parameters, rolls the
#    transport for about two seconds, stops and saves the session;
# 3. a second session (tools/ardour/midi-session.lua) rolls the plug-in with its
#    default pattern, keeps every MIDI event it sends (tools/ardour/midi-tap.lua)
#    and records them on a second track; tools/ardour/compare-midi.awk compares
#    them with what our own test host, vst2host, reports for the same rate,
#    block size, tempo and start.
#
# usage: tools/ardour-check.sh [path/to/VK-Brindle.so [path/to/vst2host]]
#   Without a path, the newest build*/VKBrindle_artefacts/*/VST/VK-Brindle.so is used;
#   vst2host is taken from the plug-in's build folder unless given.
#   When the scanner is missing and we run as root, Debian's "ardour" package is
#   installed first (without recommended packages).
# Exit status: 0 all as expected, 1 a mismatch or failure, 2 set-up problem.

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
mkdir -p "$work/home" "$work/vst"
# Ardour and the plug-in follow these before HOME when they are set.
export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
cp "$plugin" "$work/vst/VK-Brindle.so"
# Ardour takes a scan result only when it is newer, in whole seconds, than the
# plug-in file; a fresh build is not, so the copy gets an older time stamp.
touch -d "@$(( $(date +%s) - 3600 ))" "$work/vst/VK-Brindle.so"

# Ardour finds the scan result by the plug-in's absolute path.
if ! HOME="$work/home" LD_LIBRARY_PATH="$(dirname "$scanner")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
        "$scanner" -f -v "$work/vst/VK-Brindle.so" > "$work/scan.txt" 2>&1; then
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

# Step 2: the plug-in in a running session.
lua="$(ls /usr/bin/ardour*-lua 2>/dev/null | sort -V | tail -n 1)"

if [ -z "$lua" ]; then
    echo "ardour-check: Ardour's Lua session tool is missing" >&2
    exit 2
fi

cat > "$work/session.lua" <<LUA
-- quit () only asks the tool to stop after the script, so every failure returns.
local function check ()
  ARDOUR.config ():set_hide_dummy_backend (false)
  AudioEngine:set_backend ("None (Dummy)", "", "")
  AudioEngine:set_sample_rate (48000)
  AudioEngine:set_buffer_size (512)
  AudioEngine:start (false)

  if not create_session ("$work/session", "check", 48000) then
    print ("ardour-session: no session")
    return
  end

  local tracks = Session:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1),
                                         ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2),
                                         true, ARDOUR.PluginInfo (), nil, nil, 1, "Sequencer",
                                         ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
  local proc = ARDOUR.LuaAPI.new_plugin (Session, "VK-Brindle", ARDOUR.PluginType.LXVST, "")

  if proc:isnil () then
    print ("ardour-session: the plug-in did not load")
    return
  end

  tracks:front ():to_route ():add_processor_by_index (proc, 0, nil, true)
  local plug = proc:to_insert ():plugin (0)
  print ("ardour-session: name=" .. plug:name () .. " maker=" .. plug:maker () .. " unique_id=" .. plug:unique_id ())
  print ("ardour-session: parameters=" .. plug:parameter_count ())

  for _, i in ipairs ({ 0, 3, 114, 218, 219, 232, 264 }) do
    local _, t = plug:get_parameter_descriptor (i, ARDOUR.ParameterDescriptor ())
    print ("ardour-session: parameter " .. i .. "=" .. t[2].label)
  end

  Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  for i = 1, 40 do ARDOUR.LuaAPI.usleep (50000) end
  print ("ardour-session: rolled=" .. tostring (Session:transport_rolling ()) .. " samples=" .. Session:transport_sample ())
  Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
  for i = 1, 10 do ARDOUR.LuaAPI.usleep (50000) end
  Session:save_state ("", false, false, false, false, false)
  close_session ()
  print ("ardour-session: closed")
end

check ()
quit ()
LUA

# The session tool takes the plug-in from the scan of step 1 (same home).
HOME="$work/home" LXVST_PATH="$work/vst" timeout 300 "$lua" "$work/session.lua" > "$work/session.txt" 2>&1
grep '^ardour-session:' "$work/session.txt"

expected_lines=(
    "ardour-session: name=VK-Brindle maker=Velkor unique_id=1449865524"
    "ardour-session: parameters=265"
    "ardour-session: parameter 0=Dummy1"
    "ardour-session: parameter 3=SEQ1 Pitch01"
    "ardour-session: parameter 114=SEQ1 Mute16"
    "ardour-session: parameter 218=LFO1 Target SEQ"
    "ardour-session: parameter 219=LFO1 Target SEQ"
    "ardour-session: parameter 232=Snapshot"
    "ardour-session: parameter 264=Rst SEQ1 Mute"
    "ardour-session: closed"
)

for line in "${expected_lines[@]}"; do
    if ! grep -qxF "$line" "$work/session.txt"; then
        echo "ardour-check: missing from the session run: '$line'" >&2
        failures=$((failures + 1))
    fi
done

if ! grep -q '^ardour-session: rolled=true samples=[1-9]' "$work/session.txt"; then
    echo "ardour-check: the transport did not roll with the plug-in in the session" >&2
    failures=$((failures + 1))
fi

if ! grep -q 'type="lxvst" unique-id="1449865524"' "$work/session/check.ardour" 2>/dev/null; then
    echo "ardour-check: the saved session holds no VK-Brindle processor" >&2
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    tail -n 40 "$work/session.txt" >&2
    echo "ardour-check: $failures problem(s) in the session run" >&2
    exit 1
fi

echo "ardour-check: Ardour ran the plug-in in a session"

# Step 3: the MIDI the plug-in sends in Ardour against what vst2host reports.
vst2host="${2:-}"

if [ -z "$vst2host" ]; then
    vst2host="$(dirname "$plugin")/../../../tools/vst2host/vst2host"
    [ -x "$vst2host" ] || vst2host="$(ls -t "$root"/build*/tools/vst2host/vst2host 2>/dev/null | head -n 1)"
fi

if [ -z "$vst2host" ] || [ ! -x "$vst2host" ]; then
    echo "ardour-check: vst2host not found; build it or give its path" >&2
    exit 2
fi

# The session tool finds Lua processors by name in the user's script folder.
scripts="$XDG_CONFIG_HOME/$(basename "$lua" -lua)/scripts"
mkdir -p "$scripts"
cp "$root/tools/ardour/midi-tap.lua" "$scripts/"

# The plug-in sweeps its notes off in its 50th stopped block: both hosts run
# 60 stopped blocks.
stop_blocks=60
HOME="$work/home" LXVST_PATH="$work/vst" timeout 120 \
    "$lua" "$root/tools/ardour/midi-session.lua" "$work/midi" 2 "$stop_blocks" > "$work/midi.txt" 2>&1
grep '^ardour-midi: \(rate\|roll\|region\|done\|error\)' "$work/midi.txt"

setting() {
    grep -o "^ardour-midi:.* $1=[0-9.]*" "$work/midi.txt" | head -n 1 | sed -e "s/.* $1=//"
}

rate="$(setting rate)"
block="$(setting block)"
tempo="$(setting tempo)"
rolled="$(setting rolled)"
ticks="$(setting ticks)"

if ! grep -qx 'ardour-midi: done' "$work/midi.txt" || [ -z "$rate" ] || [ -z "$block" ] \
        || [ -z "$tempo" ] || [ -z "$rolled" ] || [ -z "$ticks" ]; then
    tail -n 40 "$work/midi.txt" >&2
    echo "ardour-check: the MIDI session did not complete" >&2
    exit 1
fi

play=(play "$work/vst/VK-Brindle.so" --rate "$rate" --block "$block" --tempo "$tempo" --ppq 0
      --samples "$rolled" --stop-blocks "$stop_blocks")

if ! HOME="$work/home" "$vst2host" "${play[@]}" --ppq-ticks "$ticks" > "$work/vst2host-ticks.txt" 2>&1 \
        || ! HOME="$work/home" "$vst2host" "${play[@]}" > "$work/vst2host-exact.txt" 2>&1; then
    cat "$work/vst2host-ticks.txt" "$work/vst2host-exact.txt" >&2
    echo "ardour-check: vst2host could not play the plug-in" >&2
    exit 1
fi

# The comparison is a POSIX awk program: it runs under the machine's awk and
# under every other common awk installed here (mawk, and GNU awk in its strict
# POSIX mode), which must all reach the same verdict.
compare() {
    "$@" -v stop_blocks="$stop_blocks" -f "$root/tools/ardour/compare-midi.awk" \
        "$work/midi.txt" "$work/vst2host-ticks.txt" "$work/vst2host-exact.txt"
}
compared=0
compare awk || compared=$?
for other in mawk "gawk --posix"; do
    if [ "$compared" -eq 0 ] && command -v "${other%% *}" > /dev/null; then
        if ! compare $other > "$work/compare-${other%% *}.txt" 2>&1; then
            cat "$work/compare-${other%% *}.txt" >&2
            echo "ardour-check: the comparison fails under $other but passes under awk" >&2
            compared=1
        fi
    fi
done

if [ "$compared" -ne 0 ]; then
    echo "ardour-check: Ardour and vst2host disagree on the plug-in's MIDI; Ardour sent:" >&2
    grep '^ardour-midi: \(event\|note\)' "$work/midi.txt" | head -n 60 >&2
    exit 1
fi

echo "ardour-check: the plug-in's MIDI in Ardour agrees with vst2host"
