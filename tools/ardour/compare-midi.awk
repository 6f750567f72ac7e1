# Compares the MIDI that VK-Brindle sent in an Ardour session (midi-session.lua's
# "ardour-midi:" lines) with what vst2host reports for the same settings.
#
#   awk -v stop_blocks=K -f compare-midi.awk session.txt ticks.txt exact.txt
#
# session.txt  the session tool's output
# ticks.txt    vst2host play ... --ppq-ticks <ticks> --samples <rolled> --stop-blocks K
# exact.txt    the same run without --ppq-ticks (exact song positions)
#
# Prints what it compared and every mismatch; exits 1 on a mismatch, 2 when an
# input is incomplete.
#
# Event positions are samples from the first rolling sample; vst2host's are the
# same, as it starts rolling at sample 0 and counts its stopped blocks on.

# Only the first mismatches are shown: one early fault tends to shift everything after it.
function fail (text) {
    if (++failures <= 12) print "ardour-midi-compare: " text > "/dev/stderr"
}
function incomplete (text) { print "ardour-midi-compare: " text > "/dev/stderr"; broken = 1; exit 2 }
function abs (x) { return x < 0 ? -x : x }
# Whether source tick t of the recording is sample s rounded down or to the nearest.
function in_ticks (t, s,   x) {
    x = (s - region["position"]) / tick + region["start"] / tick
    return x >= 0 && (t == int (x) || t == int (x + 0.5))
}
function kind (status) { return substr (status, 1, 1) }
function describe (list, i) { return list "[" i "] = " pos[list, i] " " st[list, i] " " d1[list, i] " " d2[list, i] }

function add_event (list, p, s, a, b,   n) {
    n = ++count[list]
    pos[list, n] = p + 0; st[list, n] = tolower (s); d1[list, n] = a + 0; d2[list, n] = b + 0
}

# Pairs each note-on of `list` with the next note-off of the same key and channel.
function pair_notes (list,   i, j, k, n) {
    n = 0
    for (i = 1; i <= count[list]; i++) {
        if (kind(st[list, i]) != "9" || d2[list, i] == 0) continue
        n++
        on[list, n] = pos[list, i]; key[list, n] = d1[list, i]; vel[list, n] = d2[list, i]; off[list, n] = -1
        for (j = i + 1; j <= count[list]; j++) {
            k = kind(st[list, j])
            if (substr (st[list, j], 2) == substr (st[list, i], 2) && d1[list, j] == d1[list, i] \
                && (k == "8" || (k == "9" && d2[list, j] == 0))) { off[list, n] = pos[list, j]; break }
        }
    }
    notes[list] = n
}

FNR == 1 { file++ }

file == 1 && $1 == "ardour-midi:" {
    if ($2 ~ /^rate=/) {
        for (i = 2; i <= NF; i++) { split ($i, kv, "="); setting[kv[1]] = kv[2] + 0 }
    } else if ($2 == "roll") {
        for (i = 3; i <= NF; i++) { split ($i, kv, "="); setting[kv[1]] = kv[2] + 0 }
    } else if ($2 == "event") {
        if ($3 < 0) preroll++
        else add_event("ardour", $3, $4, $5, $6)
    } else if ($2 == "region") {
        regions++
        for (i = 3; i <= NF; i++) { split ($i, kv, "="); region[kv[1]] = kv[2] + 0 }
    } else if ($2 == "note") {
        n = ++recorded
        rec_tick[n] = $3 + 0; rec_key[n] = $4 + 0; rec_vel[n] = $5 + 0; rec_len[n] = $6 + 0
    } else if ($2 == "done") {
        done = 1
    }
    next
}

file == 2 && $1 == "event" { add_event("ticks", $2, $3, $4, $5); next }
file == 3 && $1 == "event" { add_event("exact", $2, $3, $4, $5); next }

END {
    if (broken) exit 2
    if (file != 3) incomplete("needs the session output and two vst2host outputs")
    if (! done) incomplete("the session did not finish")
    if (setting["rate"] <= 0 || setting["block"] <= 0 || setting["tempo"] <= 0 || setting["ticks"] <= 0 \
        || setting["rolled"] <= 0)
        incomplete("the session printed no settings or roll")
    if (regions != 1) incomplete("the Recorder track holds " regions + 0 " regions, expected 1")

    rate = setting["rate"]; block = setting["block"]; tempo = setting["tempo"]
    rolled = setting["rolled"]
    window = rolled + stop_blocks * block
    sixteenth = rate * 60 / tempo / 4
    # Ardour keeps musical time in whole ticks (1920 a beat).
    tick = rate * 60 / tempo / setting["ticks"]
    # Ardour hands the plug-in song positions rounded to the nearest tick, and the
    # plug-in takes its beat phase from the song position at the first block of
    # each beat, so against exact positions a beat's notes may move by up to half
    # a tick (6.25 samples at 120 bpm and 48 kHz) plus single-precision rounding
    # of that phase: one whole tick, rounded up, is allowed.
    tolerance = int (tick) + (tick > int (tick))

    print "ardour-midi-compare: rate " rate ", block " block ", tempo " tempo ", rolled " rolled \
          " samples, compared up to sample " window
    if (preroll) print "ardour-midi-compare: " preroll " event(s) before the roll, not compared"

    # The session must have rolled from the start in whole blocks of the size
    # vst2host uses, or the blocks (and the once-a-block song positions) differ.
    if (setting["from"] != 0) fail("the roll started at sample " setting["from"] ", not 0")
    if (setting["shortest"] != block || setting["longest"] != block)
        fail("rolling cycles of " setting["shortest"] " to " setting["longest"] " samples, not all " block)
    if (setting["after_stop"] < stop_blocks * block)
        fail("only " setting["after_stop"] " samples processed after the stop")

    # Ardour itself ends, at the first stopped sample, every note it saw sounding
    # on the plug-in's output (note-off velocity 64); that is the host's doing,
    # so it is taken out before comparing.
    pair_notes("ardour")
    for (i = 1; i <= count["ardour"]; i++) {
        own = 0
        if (pos["ardour", i] == rolled && kind(st["ardour", i]) == "8" && d2["ardour", i] == 64)
            for (j = 1; j <= notes["ardour"]; j++)
                if (key["ardour", j] == d1["ardour", i] && on["ardour", j] < rolled && off["ardour", j] >= rolled) own = 1
        if (own) { hostoffs++; continue }
        if (pos["ardour", i] >= window) continue
        add_event("tap", pos["ardour", i], st["ardour", i], d1["ardour", i], d2["ardour", i])
    }
    if (hostoffs) print "ardour-midi-compare: " hostoffs " note-off(s) Ardour sent itself at the stop, not compared"

    # 1. Against vst2host with song positions rounded to whole ticks, as Ardour
    #    gives them: every event, its sample and its bytes, the stop release and
    #    sweep included, exactly.
    for (i = 1; i <= count["tap"] || i <= count["ticks"]; i++) {
        if (i > count["tap"]) { fail("Ardour is missing vst2host's " describe("ticks", i)); break }
        if (i > count["ticks"]) { fail("vst2host is missing Ardour's " describe("tap", i)); break }
        if (pos["tap", i] != pos["ticks", i] || st["tap", i] != st["ticks", i] \
            || d1["tap", i] != d1["ticks", i] || d2["tap", i] != d2["ticks", i]) {
            fail("first difference: Ardour " describe("tap", i) ", vst2host --ppq-ticks " describe("ticks", i))
            break
        }
    }
    print "ardour-midi-compare: exact: " count["tap"] " events from Ardour, " count["ticks"] " from vst2host --ppq-ticks " setting["ticks"]

    # 2. Against vst2host with exact song positions (the same settings otherwise):
    #    the same messages in the same order, each within the tolerance, and
    #    the same gate lengths for notes that end before the stop.
    exact_worst = 0
    for (i = 1; i <= count["tap"] || i <= count["exact"]; i++) {
        if (i > count["tap"] || i > count["exact"]) {
            fail("Ardour sent " count["tap"] " events, vst2host with exact positions " count["exact"]); break
        }
        if (st["tap", i] != st["exact", i] || d1["tap", i] != d1["exact", i] || d2["tap", i] != d2["exact", i]) {
            fail("different message: Ardour " describe("tap", i) ", vst2host " describe("exact", i)); break
        }
        d = abs(pos["tap", i] - pos["exact", i])
        if (d > exact_worst) exact_worst = d
        if (d > tolerance) fail("more than " tolerance " samples apart: Ardour " describe("tap", i) ", vst2host " describe("exact", i))
    }
    pair_notes("tap"); pair_notes("exact")
    for (i = 1; i <= notes["tap"] && i <= notes["exact"]; i++)
        if (off["tap", i] >= 0 && off["tap", i] < rolled && off["exact", i] >= 0 && off["exact", i] < rolled \
            && off["tap", i] - on["tap", i] != off["exact", i] - on["exact", i])
            fail("note " i ": gate of " off["tap", i] - on["tap", i] " samples in Ardour, " \
                  off["exact", i] - on["exact", i] " in vst2host")
    print "ardour-midi-compare: exact song positions: largest distance " exact_worst " samples (allowed " tolerance ")"

    # 3. What the default pattern plays: row 1's key 36 at velocity 100, one note
    #    a sixteenth. The plug-in's exact sample timing is the integration tests'
    #    business (against the clock rules); this only shows that the host ran
    #    the pattern at its tempo, so each gap may be off by 1 %.
    if (notes["tap"] < 8) fail("only " notes["tap"] " notes while rolling")
    if (on["tap", 1] != 0) fail("the first note starts at sample " on["tap", 1] ", not 0")
    for (i = 1; i <= notes["tap"] && on["tap", i] < rolled; i++) {
        if (key["tap", i] != 36 || vel["tap", i] != 100) fail("note " i " is key " key["tap", i] " velocity " vel["tap", i])
        if (i > 1 && abs(on["tap", i] - on["tap", i - 1] - sixteenth) > sixteenth / 100)
            fail("note " i " starts " on["tap", i] - on["tap", i - 1] " samples after the one before, not " sixteenth)
    }

    # 4. Ardour's own recording of the plug-in's output. It keeps note times in
    #    whole ticks, so each recorded start and end must be vst2host's sample
    #    in ticks, rounded down or to the nearest. A note still sounding when the
    #    capture ends is closed there.
    capture_end = region["position"] + region["length"]
    pair_notes("ticks")
    expected = 0
    for (i = 1; i <= notes["ticks"]; i++) if (on["ticks", i] < capture_end) expected++
    if (recorded != expected)
        fail("recorded " recorded " notes, vst2host sent " expected " note-ons before the capture ended (sample " capture_end ")")
    for (i = 1; i <= recorded && i <= expected; i++) {
        ref_end = (off["ticks", i] >= 0 && off["ticks", i] < capture_end) ? off["ticks", i] : capture_end
        if (rec_key[i] != key["ticks", i] || rec_vel[i] != vel["ticks", i])
            fail("recorded note " i " is key " rec_key[i] " velocity " rec_vel[i] ", vst2host sent " key["ticks", i] " velocity " vel["ticks", i])
        if (! in_ticks(rec_tick[i], on["ticks", i]))
            fail("recorded note " i " starts at tick " rec_tick[i] ", vst2host at sample " on["ticks", i])
        if (! in_ticks(rec_tick[i] + rec_len[i], ref_end))
            fail("recorded note " i " ends at tick " rec_tick[i] + rec_len[i] ", vst2host at sample " ref_end)
    }
    print "ardour-midi-compare: recording: " recorded " notes, each start and end on vst2host's sample in ticks of " tick " samples"

    if (failures) { print "ardour-midi-compare: " failures " mismatch(es)" > "/dev/stderr"; exit 1 }
    print "ardour-midi-compare: Ardour and vst2host agree"
}
