-- Run by ardour-check.sh through Ardour's Lua session tool:
--   ardour7-lua midi-session.lua <session folder> <seconds to roll> <stopped blocks>
-- On the "None (Dummy)" backend, a MIDI track "Sequencer" holds VK-Brindle
-- followed by the "VK-Brindle MIDI Tap" processor (midi-tap.lua, installed in
-- the user's script folder by the caller); a second MIDI track "Recorder"
-- records the Sequencer's MIDI output. The transport rolls from the session
-- start at 120 bpm, stops, and keeps running stopped for the given number of
-- blocks. Everything is printed as "ardour-midi:" lines:
--   ardour-midi: rate=R block=B tempo=T ticks=<ticks per beat>
--   ardour-midi: roll from=S rolled=N shortest=A longest=B after_stop=M
--   ardour-midi: event <sample from roll start> <status hex> <data1> <data2>
--   ardour-midi: region position=P start=S length=L
--   ardour-midi: note <start tick> <pitch> <velocity> <length in ticks>
-- and "ardour-midi: done" last; a failure prints "ardour-midi: error ...".

local folder = arg[1]
local roll_seconds = tonumber (arg[2] or "2")
local stopped_blocks = tonumber (arg[3] or "60")

local function say (text) print ("ardour-midi: " .. text) end

-- Waits up to `seconds` for `done ()`, polling every 10 ms.
local function wait_for (seconds, done)
  for _ = 1, math.floor (seconds * 100) do
    if done () then return true end
    ARDOUR.LuaAPI.usleep (10000)
  end
  return done ()
end

-- Beats print as "beats:ticks".
local function ticks_of (beats)
  local b, t = tostring (beats):match ("^(%-?%d+):(%d+)$")
  if not b then return nil end
  return tonumber (b) * Temporal.ticks_per_beat + tonumber (t)
end

local function run ()
  ARDOUR.config ():set_hide_dummy_backend (false)
  local backend = AudioEngine:set_backend ("None (Dummy)", "", "")
  if backend:isnil () then return say ("error no dummy backend") end
  AudioEngine:set_sample_rate (48000)
  AudioEngine:set_buffer_size (512)
  if AudioEngine:start (false) ~= 0 then return say ("error the audio engine did not start") end

  if not create_session (folder, "midi", 48000) then return say ("error no session") end

  local tm = Temporal.TempoMap.fetch_writable ()
  tm:set_tempo (Temporal.Tempo (120, 120, 4), Temporal.timepos_t (0))
  Temporal.TempoMap.update (tm)
  tm = nil

  local rate = Session:nominal_sample_rate ()
  local tempo = Temporal.TempoMap.read ():quarters_per_minute_at (Temporal.timepos_t (0))
  local block = Session:get_block_size ()
  say (string.format ("rate=%d block=%d tempo=%g ticks=%d", rate, block, tempo, Temporal.ticks_per_beat))

  local midi = ARDOUR.DataType ("midi")
  -- Not strict: the route then gets a MIDI output for the plug-in's MIDI.
  -- Inputs stay unconnected, so nothing but the plug-in makes MIDI.
  local function midi_track (name)
    local list = Session:new_midi_track (ARDOUR.ChanCount (midi, 1), ARDOUR.ChanCount (midi, 1),
                                         false, ARDOUR.PluginInfo (), nil, nil, 1, name,
                                         ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal,
                                         false, false)
    if list:size () ~= 1 then return nil end
    return list:front ()
  end

  local seq = midi_track ("Sequencer")
  local rec = midi_track ("Recorder")
  if not seq or not rec then return say ("error no MIDI tracks") end

  local plugin = ARDOUR.LuaAPI.new_plugin (Session, "VK-Brindle", ARDOUR.PluginType.LXVST, "")
  if plugin:isnil () then return say ("error the plug-in did not load") end
  local tap = ARDOUR.LuaAPI.new_luaproc (Session, "VK-Brindle MIDI Tap")
  if tap:isnil () then return say ("error the MIDI tap did not load") end

  if seq:to_route ():add_processor_by_index (plugin, 0, nil, true) ~= 0
     or seq:to_route ():add_processor_by_index (tap, 1, nil, true) ~= 0 then
    return say ("error could not add the processors")
  end

  local out = nil
  for i = 0, seq:output ():n_ports ():n_total () - 1 do
    local port = seq:output ():nth (i)
    if not port:to_midiport ():isnil () then out = port end
  end
  if not out then return say ("error the Sequencer track has no MIDI output") end

  -- IO:connect crashes this tool when given nil as its source; the port's own
  -- connect does not need one.
  local input = rec:input ():nth (0)
  input:disconnect_all ()
  if input:connect (out:name ()) ~= 0 then return say ("error could not connect the Recorder") end

  rec:rec_enable_control ():set_value (1, PBD.GroupControlDisposition.NoGroup)
  Session:maybe_enable_record (false)

  local shm = tap:to_insert ():plugin (0):to_luaproc ():shmem ()
  local h = shm:to_int (0):array ()

  Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  if not wait_for (10, function () return h[2] >= roll_seconds * rate end) then
    return say ("error the transport did not roll")
  end
  Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)

  local after_stop = function () return h[7] - h[8] end
  if not wait_for (10, function () return not Session:transport_rolling () and after_stop () >= stopped_blocks * block end) then
    return say ("error the transport did not stop")
  end

  say (string.format ("roll from=%d rolled=%d shortest=%d longest=%d after_stop=%d",
                      h[4], h[2], h[5], h[6], after_stop ()))

  for n = 0, h[1] - 1 do
    local at = 8 + n * 4
    say (string.format ("event %d %02x %d %d", h[at + 1] - h[3], h[at + 2], h[at + 3], h[at + 4]))
  end

  -- The capture becomes a region once the butler has written it.
  local playlist = rec:playlist ()
  if not wait_for (5, function () return playlist:region_list ():size () > 0 end) then
    return say ("error nothing was recorded")
  end

  for region in playlist:region_list ():iter () do
    say (string.format ("region position=%d start=%d length=%d", region:position ():samples (),
                        region:start ():samples (), region:length ():samples ()))
    local model = region:to_midiregion ():midi_source (0):model ()

    for note in ARDOUR.LuaAPI.note_list (model):iter () do
      local start, length = ticks_of (note:time ()), ticks_of (note:length ())
      if not start or not length then return say ("error unreadable note time " .. tostring (note:time ())) end
      say (string.format ("note %d %d %d %d", start, note:note (), note:velocity (), length))
    end
  end

  close_session ()
  say ("done")
end

run ()
quit ()
