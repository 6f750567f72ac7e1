ardour {
  ["type"]    = "dsp",
  name        = "VK-Brindle MIDI Tap",
  category    = "Utility",
  license     = "MIT",
  author      = "VK-Brindle",
  description = [[Passes MIDI through unchanged and keeps every short message with the
sample at which the host delivered it, counted from the first rolling cycle, so that
a session script can read what the processor before it sent.]]
}

-- Shared memory, all 32-bit integers (1-based in Lua):
--   [1] events kept            [2] samples processed with the transport rolling
--   [3] running sample count at the first rolling cycle (-1 until then)
--   [4] transport sample of the first rolling cycle
--   [5] shortest and [6] longest cycle while rolling
--   [7] running sample count   [8] running count at the last rolling cycle's end
--   then four integers per event: running sample, status, data 1, data 2.
local header = 8
local capacity = 4000

function dsp_ioconfig ()
  return { { midi_in = 1, midi_out = 1, audio_in = -1, audio_out = -1 } }
end

function dsp_init (rate)
  self:shmem ():allocate (header + capacity * 4)
  self:shmem ():clear ()
  local h = self:shmem ():to_int (0):array ()
  h[3] = -1
end

function dsp_run (ins, outs, n_samples)
  local h = self:shmem ():to_int (0):array ()
  local now = h[7]

  if Session:transport_rolling () then
    if h[3] < 0 then
      h[3] = now
      h[4] = Session:transport_sample ()
      h[5] = n_samples
      h[6] = n_samples
    end
    h[2] = h[2] + n_samples
    h[5] = math.min (h[5], n_samples)
    h[6] = math.max (h[6], n_samples)
    h[8] = now + n_samples
  end

  for i, event in ipairs (midiin) do
    midiout[i] = event
    local data = event["data"]
    local n = h[1]

    if n < capacity and #data == 3 then
      local at = header + n * 4
      h[at + 1] = now + event["time"] - 1 -- times are 1-based
      h[at + 2] = data[1]
      h[at + 3] = data[2]
      h[at + 4] = data[3]
      h[1] = n + 1
    end
  end

  h[7] = now + n_samples
end
