// The sessions whose output the recorded-output fixtures hold. Each one keeps
// a few features busy at once and changes them while the transport runs, so
// that every path of the block processing leaves its trace in the output:
// step orders, speeds and swing, the targets of rows 2 and 3, both LFOs with
// every shape and target, channel pressure, tempo changes (0 included), input
// MIDI, learned controllers, start, stop, panic and the stop sweep.

#include "support/RecordedOutput.h"

namespace
{
using Script = OutputScenarioScript;

// Spreads steps 1..16 evenly over 0..1: step 1 gives 0, step 8 gives 7/15 ≈ 0.467, and step 16
// gives 1.
float ramp (int step) { return (float) (step - 1) / 15.0f; }

// Rows 2 and 3 on controllers 20 and 21, so that every step of theirs sends.
void rowsOnControllers (Script& s)
{
    // Row 1's note lane gets (step × 7) % 16 over 15, which visits every value 0..15 once because
    // 7 and 16 share no factor: step 1 → 7/15, step 2 → 14/15, step 3 → 5/15. Row 2's val rises
    // from 1/16 to 1 and row 3's falls from 1 to 0.
    s.set ("brindle_row2_targetmenu_main", 3.0f).set ("brindle_row2_targetmenu_cc", 20.0f)
     .set ("brindle_row3_targetmenu_main", 3.0f).set ("brindle_row3_targetmenu_cc", 21.0f)
     .steps (2, "val", [] (int step) { return (float) step / 16.0f; })
     .steps (3, "val", [] (int step) { return 1.0f - ramp (step); })
     .steps (1, "note", [] (int step) { return (float) ((step * 7) % 16) / 15.0f; });
}

// 3 s at 44100 Hz, 132300 samples. Every row gets its own seqdir, step size and start step at 0 s,
// and each row's seqdir is changed again at 1 s and at 2 s while the transport runs.
OutputScenario stepOrders()
{
    Script s ("step-orders", 44100.0, 3.0);
    s.at (0.0).play (true);
    rowsOnControllers (s);
    s.set ("brindle_row1_seqdir", 0.0f).set ("brindle_row2_seqdir", 1.0f).set ("brindle_row3_seqdir", 2.0f)
     .set ("brindle_row1_seqstepsize", 6.0f).set ("brindle_row2_seqstartstep", 3.0f)
     .set ("brindle_row3_seqstepsize", 4.0f).set ("brindle_row3_seqstartstep", 10.0f)
     .set ("brindle_row2_seqspd", 0.0f);

    // At 1 s (44100 samples), row 3's slave is set to 1; it is set back to 0 at 2 s.
    s.at (1.0).set ("brindle_row1_seqdir", 3.0f).set ("brindle_row2_seqdir", 4.0f).set ("brindle_row3_seqdir", 5.0f)
     .set ("brindle_row3_slave", 1.0f);

    // Row 2's onoff lambda gives 0 to steps 3, 6, 9, 12 and 15 and gives 1 to the rest.
    s.at (2.0).set ("brindle_row1_seqdir", 6.0f).set ("brindle_row1_seqstartstep", 12.0f)
     .set ("brindle_row2_seqdir", 2.0f).set ("brindle_row2_seqstepsize", 0.0f)
     .set ("brindle_row3_slave", 0.0f)
     .steps (2, "onoff", [] (int step) { return step % 3 == 0 ? 0.0f : 1.0f; });
    return s.scenario;
}

OutputScenario speedsAndSwing()
{
    // 4.5 s at 48000 Hz is 216000 samples; at the 126 bpm set next, a beat lasts 60/126 s ≈ 22857
    // samples.
    Script s ("speeds-swing", 48000.0, 4.5);
    s.at (0.0).play (true).tempo (126.0);
    rowsOnControllers (s);
    s.set ("brindle_row1_seqspd", 4.0f).set ("brindle_row2_seqspd", 7.0f).set ("brindle_row3_seqspd", 8.0f)
     .set ("brindle_swing_amount", 0.5f);

    // Inside a swing pair: the pair keeps its length.
    s.at (0.77).set ("brindle_swing_amount", 0.8f);

    // At 1.5 s (72000 samples), all three speeds change together with the swing polarity and
    // amount, in one pass before the same block.
    s.at (1.5).set ("brindle_row1_seqspd", 9.0f).set ("brindle_row2_seqspd", 2.0f).set ("brindle_row3_seqspd", 5.0f)
     .set ("brindle_swing_polarity", 1.0f).set ("brindle_swing_amount", 1.0f);

    s.at (3.0).set ("brindle_row1_seqspd", 10.0f).set ("brindle_row2_seqspd", 11.0f).set ("brindle_row3_seqspd", 3.0f)
     .set ("brindle_swing_polarity", 0.0f).set ("brindle_swing_amount", 0.2f);

    // The last speed change is at 3.7 s (177600 samples), so the rows run at these speeds for the
    // last 0.8 s.
    s.at (3.7).set ("brindle_row1_seqspd", 6.0f).set ("brindle_row2_seqspd", 0.0f).set ("brindle_row3_seqspd", 1.0f);
    return s.scenario;
}

OutputScenario rowTargets()
{
    Script s ("row-targets", 44100.0, 5.0);
    // The lane lambdas trace as follows. oct cycles 1, 2, 3, 4, 0. gate cycles 1/3, 2/3, 1, 0.
    // prob gives 0.5 to steps 4, 8, 12 and 16, 0 to steps 7 and 14, and 1 elsewhere. Ties sit on
    // steps 4 and 11, and step 7 is muted as well as given probability 0.
    s.at (0.0).play (true)
     .steps (1, "note", [] (int step) { return ramp (step); })
     .steps (1, "oct", [] (int step) { return (float) (step % 5); })
     .steps (1, "velo", [] (int step) { return 1.0f - ramp (step); })
     .steps (1, "gate", [] (int step) { return (float) (step % 4) / 3.0f; })
     .steps (1, "prob", [] (int step) { return step % 4 == 0 ? 0.5f : (step % 7 == 0 ? 0.0f : 1.0f); })
     .steps (1, "tie", [] (int step) { return step == 4 || step == 11 ? 1.0f : 0.0f; })
     .steps (1, "mute", [] (int step) { return step == 7 ? 1.0f : 0.0f; })
     .steps (2, "val", [] (int step) { return (float) step / 16.0f; })
     .steps (3, "val", [] (int step) { return 1.0f - ramp (step); })
     .set ("brindle_row2_seqspd", 2.0f).set ("brindle_row3_seqspd", 4.0f)
     .set ("brindle_row2_outputmin", 0.2f).set ("brindle_row2_outputrange", 0.9f)
     .set ("brindle_row2_targetmenu_main", 1.0f).set ("brindle_row2_targetmenu_seq", 1.0f)    // velocity
     .set ("brindle_row3_targetmenu_main", 1.0f).set ("brindle_row3_targetmenu_seq", 2.0f);   // gate

    // The targets move every 0.6 s (26460 samples), so at 4096-sample blocks each change lands a
    // different distance into a block.
    s.at (0.6).set ("brindle_row2_targetmenu_seq", 3.0f).set ("brindle_row3_targetmenu_seq", 1.0f);
    s.at (1.2).set ("brindle_row3_targetmenu_seq", 3.0f)
     .set ("brindle_row3_outputmin", 0.8f).set ("brindle_row3_outputrange", 0.1f);
    s.at (1.8).set ("brindle_row2_targetmenu_main", 2.0f).set ("brindle_row2_targetmenu_midi", 1.0f)   // modulation wheel
     .set ("brindle_row3_targetmenu_main", 2.0f).set ("brindle_row3_targetmenu_midi", 2.0f);           // pitch bend
    // midimute stays at 1 from 2.4 s to 3.0 s, a span of 26460 samples.
    s.at (2.4).set ("brindle_row3_targetmenu_midi", 1.0f).set ("brindle_midimute", 1.0f);
    s.at (3.0).set ("brindle_midimute", 0.0f)
     .set ("brindle_row2_targetmenu_midi", 2.0f).set ("brindle_row3_targetmenu_midi", 2.0f)
     .set ("brindle_midi_midich", 4.0f);
    // The onoff lambda turns odd steps on (1) and even steps off (0).
    s.at (3.6).set ("brindle_row2_targetmenu_main", 4.0f).set ("brindle_row2_targetmenu_cc", 128.0f)
     .set ("brindle_row3_targetmenu_main", 1.0f).set ("brindle_row3_targetmenu_seq", 2.0f)
     .steps (2, "onoff", [] (int step) { return (float) (step % 2); });
    s.at (4.2).set ("brindle_row3_targetmenu_main", 0.0f)
     .set ("brindle_row2_targetmenu_main", 1.0f).set ("brindle_row2_targetmenu_seq", 2.0f);
    return s.scenario;
}

OutputScenario lfoShapes()
{
    // 11025 Hz is the lowest rate here: 6 s is 66150 samples, and one 4096-sample block spans
    // about 0.37 s.
    Script s ("lfo-shapes", 11025.0, 6.0);
    s.at (0.0).play (true)
     .steps (1, "note", [] (int step) { return ramp (step); })
     .set ("brindle_lfo1_targetmenu_main", 3.0f).set ("brindle_lfo1_targetmenu_cc", 74.0f)
     .set ("brindle_lfo1_depth", 1.0f).set ("brindle_lfo1_rate", 0.7f)
     .set ("brindle_lfo2_targetmenu_main", 4.0f).set ("brindle_lfo2_targetmenu_cc", 75.0f)
     .set ("brindle_lfo2_depth", 0.2f).set ("brindle_lfo2_rate", 0.9f);

    // The shape values move in steps of 0.2: lfo1 gets k × 0.2 and lfo2 gets (5 − k) × 0.2 at
    // second k, so they start at 0 and 1 and stand at 0.4 and 0.6 at second 2.
    for (int shape = 0; shape < 6; ++shape)
        s.at (shape).set ("brindle_lfo1_shape", (float) shape * 0.2f).set ("brindle_lfo2_shape", (float) (5 - shape) * 0.2f);

    s.at (3.0).set ("brindle_lfo1_phase", 0.3f).set ("brindle_lfo2_phase", 1.0f);
    s.at (4.5).set ("brindle_lfo1_ratesync", 1.0f).set ("brindle_lfo1_rate", 0.8f).set ("brindle_lfo2_depth", 0.5f);
    return s.scenario;
}

OutputScenario lfoRouting()
{
    Script s ("lfo-routing", 44100.0, 6.0);
    // Even steps get probability 0.6 and odd steps 1. Because draws come from the seeded
    // generators, which steps sound repeats from run to run.
    s.at (0.0).play (true)
     .steps (1, "note", [] (int step) { return ramp (step); })
     .steps (1, "prob", [] (int step) { return step % 2 == 0 ? 0.6f : 1.0f; })
     .steps (2, "val", [] (int step) { return (float) step / 16.0f; })
     .steps (3, "val", [] (int step) { return 1.0f - ramp (step); })
     .set ("brindle_row1_scale", 3.0f).set ("brindle_row1_root", 2.0f)
     .set ("brindle_lfo1_ratesync", 1.0f).set ("brindle_lfo1_rate", 0.5f).set ("brindle_lfo1_shape", 0.2f)
     .set ("brindle_lfo1_depth", 0.9f).set ("brindle_lfo1_targetmenu_main", 1.0f).set ("brindle_lfo1_targetmenu_seq", 1.0f)
     .set ("brindle_lfo2_rate", 0.6f).set ("brindle_lfo2_depth", 0.25f)
     .set ("brindle_lfo2_targetmenu_main", 1.0f).set ("brindle_lfo2_targetmenu_seq", 2.0f);

    s.at (1.0).set ("brindle_lfo1_targetmenu_seq", 3.0f).set ("brindle_lfo2_targetmenu_seq", 4.0f)
     .set ("brindle_lfo2_ratesync", 1.0f);
    s.at (2.0).set ("brindle_lfo1_targetmenu_seq", 5.0f).set ("brindle_lfo2_targetmenu_seq", 6.0f)
     .set ("brindle_row2_targetmenu_main", 1.0f).set ("brindle_row2_targetmenu_seq", 1.0f)
     .set ("brindle_row3_targetmenu_main", 1.0f).set ("brindle_row3_targetmenu_seq", 2.0f);
    s.at (3.0).set ("brindle_lfo1_targetmenu_main", 2.0f).set ("brindle_lfo1_targetmenu_midi", 1.0f)
     .set ("brindle_lfo2_targetmenu_main", 2.0f).set ("brindle_lfo2_targetmenu_midi", 2.0f)
     .set ("brindle_row2_targetmenu_main", 2.0f).set ("brindle_row2_targetmenu_midi", 1.0f);
    // Menu entries past the choices keep the code they had.
    s.at (4.0).set ("brindle_lfo1_targetmenu_main", 1.0f).set ("brindle_lfo1_targetmenu_seq", 7.0f)
     .set ("brindle_lfo2_targetmenu_midi", 4.0f);
    // The tempo changes at 4.5 s (198450 samples), while both LFOs have ratesync set to 1.
    s.at (4.5).tempo (140.0);
    s.at (5.0).set ("brindle_lfo1_targetmenu_main", 0.0f)
     .set ("brindle_lfo2_targetmenu_main", 1.0f).set ("brindle_lfo2_targetmenu_seq", 1.0f).set ("brindle_lfo2_shape", 1.0f);
    return s.scenario;
}

OutputScenario tempoChanges()
{
    // 8 s at 48000 Hz is 384000 samples; at 120 bpm a beat is 24000 samples.
    Script s ("tempo-changes", 48000.0, 8.0);
    s.at (0.0).play (true).tempo (120.0);
    rowsOnControllers (s);
    s.set ("brindle_row2_seqspd", 6.0f).set ("brindle_row3_seqspd", 9.0f)
     .set ("brindle_lfo2_ratesync", 1.0f).set ("brindle_lfo2_rate", 0.6f).set ("brindle_lfo2_depth", 1.0f)
     .set ("brindle_lfo2_targetmenu_main", 1.0f).set ("brindle_lfo2_targetmenu_seq", 1.0f);

    // At 97.3 bpm a beat is about 29599 samples.
    s.at (1.5).tempo (97.3);
    s.at (3.0).tempo (0.0);
    // At 180 bpm a beat is exactly 16000 samples.
    s.at (4.5).tempo (180.0);
    // At 60.5 bpm a beat is about 47603 samples.
    s.at (6.0).tempo (60.5);
    // The song position jumps to 10.05 quarter notes at 7 s (336000 samples), with the transport
    // still running.
    s.at (7.0).locate (10.05);
    return s.scenario;
}

OutputScenario midiInput()
{
    Script s ("midi-input", 44100.0, 5.0);
    s.at (0.0).play (true);
    rowsOnControllers (s);
    s.set ("brindle_midi_miditransp", 1.0f).set ("brindle_row2_seqdir", 2.0f).set ("brindle_row3_seqdir", 1.0f)
     .call ([] (VkbrindleAudioProcessor& p)
     {
         // Slots 0 and 2 hold the same note, 48, so a single note-on with that number matches two
         // slots.
         p.retriggerNotes[0] = 48;
         p.retriggerNotes[1] = 50;
         p.retriggerNotes[2] = 48;
     });

    // Transposer: inside and outside its window, two in one short span, velocity 0.
    s.at (0.3).input (0x90, 64, 100);
    s.at (0.9).input (0x91, 47, 100);
    s.at (1.2).input (0x90, 72, 90);
    s.at (1.5).input (0x90, 55, 80);
    // 1.5003 s is 66163 samples, 13 after the note at 66150. With 1-sample blocks the two notes go
    // into separate blocks; with 17-sample blocks both fall in the block at 66147.
    s.at (1.5003).input (0x90, 57, 80);
    // A note-on with velocity 0, which MIDI counts as a note-off.
    s.at (1.8).input (0x90, 62, 0);
    // Re-trigger notes: one note restarting rows 1 and 3, then row 2.
    s.at (2.0).input (0x90, 48, 100);
    s.at (2.3).input (0x92, 50, 100);
    s.at (2.4).input (0x80, 50, 0);
    s.at (2.6).set ("brindle_midi_miditransp", 0.0f);
    s.at (2.8).input (0x90, 65, 100);

    // Learn a controller, then move the learned parameter with it.
    s.at (3.0).call ([] (VkbrindleAudioProcessor& p) { p.startLearn ("brindle_row2_outputrange"); });
    s.at (3.05).input (0xb0, 30, 40);
    s.at (3.3).input (0xb0, 30, 100);
    s.at (3.6).input (0xb0, 30, 10);
    // Controller 31 is a different number from the learned one, on the same channel.
    s.at (3.7).input (0xb0, 31, 127);
    // The same controller 30, sent on channel 3 (0xB2) instead of channel 1.
    s.at (4.0).input (0xb2, 30, 127);
    // The restart is requested directly on the engine at 4.4 s, with no MIDI input involved.
    s.at (4.4).call ([] (VkbrindleAudioProcessor& p) { p.engine->requestRestartRow (1); });
    return s.scenario;
}

OutputScenario startAndStop()
{
    // 9.5 s at 44100 Hz is 418950 samples. The transport starts at a song position of −0.5 quarter
    // notes.
    Script s ("start-stop", 44100.0, 9.5);
    s.at (0.0).locate (-0.5).play (true)
     .steps (1, "note", [] (int step) { return ramp (step); })
     .steps (1, "tie", [] (int step) { return step % 3 == 0 ? 1.0f : 0.0f; })
     .steps (3, "val", [] (int step) { return ramp (step); })
     .set ("brindle_row3_targetmenu_main", 2.0f).set ("brindle_row3_targetmenu_midi", 2.0f)
     .set ("brindle_lfo1_depth", 0.8f).set ("brindle_lfo1_targetmenu_main", 2.0f).set ("brindle_lfo1_targetmenu_midi", 1.0f);

    // The stop comes at 44100 samples, and the panic request follows 0.2 s later while the
    // transport is stopped.
    s.at (1.0).play (false);
    s.at (1.2).call ([] (VkbrindleAudioProcessor& p) { p.engine->panicRequest = true; });
    // Starts only at the next beat's first tenth.
    s.at (2.0).locate (2.5).play (true);
    // This time the panic request comes while the transport is running.
    s.at (3.5).call ([] (VkbrindleAudioProcessor& p) { p.engine->panicRequest = true; });
    // Long enough for the note-off sweep at every block size of at least 128 samples.
    s.at (3.8).play (false);
    // Locate, tempo and play share one position, so all three run in this order before the same
    // block.
    s.at (8.6).locate (20.0).tempo (133.0).play (true);
    return s.scenario;
}

OutputScenario pitchAndScales()
{
    Script s ("pitch-scales", 44100.0, 3.5);
    s.at (0.0).play (true)
     .set ("brindle_row1_seqspd", 0.0f)
     .steps (1, "note", [] (int step) { return (float) ((step * 5) % 16) / 15.0f; })
     .steps (1, "oct", [] (int step) { return (float) (step % 5) * 0.75f; });

    s.at (0.5).set ("brindle_row1_scale", 7.0f).set ("brindle_row1_root", 5.0f).set ("brindle_row1_knobrange", 2.0f);
    s.at (1.0).set ("brindle_row1_goct", 4.0f).set ("brindle_row1_tp", 3.0f).set ("brindle_row1_scale", 22.0f);
    s.at (1.5).set ("brindle_customscale", 1.0f).set ("brindle_customscaleroot", 4.0f);
    // These custom-key ids carry no "brindle_" prefix; they are set at the 1.5 s cursor, together
    // with brindle_customscale.
    for (int key : { 2, 4, 7, 9, 11 })
        s.set ("customkey" + juce::String (key), 0.0f);
    // The processor's baseMidiNote field is written directly rather than through a parameter.
    s.at (2.0).call ([] (VkbrindleAudioProcessor& p) { p.baseMidiNote = 50; })
     .set ("brindle_row1_goct", 0.0f).set ("brindle_row1_knobrange", 4.0f);
    s.at (2.5).set ("brindle_customscale", 0.0f).set ("brindle_row1_tp", 24.0f).set ("brindle_row1_scale", 12.0f);
    s.at (3.0).set ("brindle_row1_goct", 2.0f).set ("brindle_row1_root", 11.0f);
    return s.scenario;
}

// At 16384 Hz and 120 bpm the row clocks and a synchronised "1/16" LFO
// advance by powers of two, so their phases land exactly on their thresholds:
// whether a step or a wrap happens at the threshold itself shows.
OutputScenario exactPhases()
{
    // 3 s at 16384 Hz is 49152 samples, and a beat at 120 bpm is 8192. The block sizes 64, 512 and
    // 4096 divide 8192 exactly; 17 does not.
    Script s ("exact-phases", 16384.0, 3.0);
    s.at (0.0).play (true).tempo (120.0);
    rowsOnControllers (s);
    s.set ("brindle_row1_seqspd", 0.0f).set ("brindle_row2_seqspd", 1.0f).set ("brindle_row3_seqspd", 2.0f)
     .set ("brindle_lfo1_ratesync", 1.0f).set ("brindle_lfo1_rate", 17.0f / 21.0f).set ("brindle_lfo1_shape", 1.0f)
     .set ("brindle_lfo1_depth", 1.0f).set ("brindle_lfo1_targetmenu_main", 3.0f).set ("brindle_lfo1_targetmenu_cc", 1.0f);
    return s.scenario;
}
OutputScenario channelPressure()
{
    Script s ("channel-pressure", 44100.0, 4.0);
    s.at (0.0).play (true)
     .steps (1, "note", [] (int step) { return ramp (step); })
     .steps (2, "val", [] (int step) { return (float) step / 16.0f; })
     .steps (3, "val", [] (int step) { return 1.0f - ramp (step); })
     .set ("brindle_row2_targetmenu_main", 2.0f).set ("brindle_row2_targetmenu_midi", 3.0f)
     .set ("brindle_lfo1_rate", 0.8f).set ("brindle_lfo1_shape", 0.4f).set ("brindle_lfo1_depth", 0.8f);

    // Row 3 as well (row 2 wins), then an LFO adding to it, then the LFO alone.
    s.at (0.8).set ("brindle_row3_targetmenu_main", 2.0f).set ("brindle_row3_targetmenu_midi", 3.0f);
    s.at (1.4).set ("brindle_lfo1_targetmenu_main", 2.0f).set ("brindle_lfo1_targetmenu_midi", 3.0f)
     .set ("brindle_midimute", 1.0f);
    s.at (2.0).set ("brindle_midimute", 0.0f)
     .set ("brindle_row2_targetmenu_main", 0.0f).set ("brindle_row3_targetmenu_main", 0.0f);
    // A stop leaves no pressure behind.
    s.at (2.7).play (false);
    // At 3.2 s (141120 samples), the song position moves to 8 quarter notes and the transport
    // starts again.
    s.at (3.2).locate (8.0).play (true);
    return s.scenario;
}
} // namespace

// Built once on the first call, in this order, and shared by every caller. recordedOutputFile
// forms fixture names from scenario names, so no two scenarios may share a name.
const std::vector<OutputScenario>& recordedOutputScenarios()
{
    static const std::vector<OutputScenario> scenarios {
        stepOrders(), speedsAndSwing(), rowTargets(), lfoShapes(), lfoRouting(),
        tempoChanges(), midiInput(), startAndStop(), pitchAndScales(), exactPhases(), channelPressure(),
    };
    return scenarios;
}
