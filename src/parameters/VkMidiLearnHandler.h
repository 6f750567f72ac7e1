#pragma once

#include <juce_events/juce_events.h>

#include "parameters/UnwrittenBindings.h"

#include <atomic>

/** MIDI learn: which controller number moves which parameter, the state of a
    learn in progress with its 5000 ms time-out, and the per-user file
    "VK-Brindle.miditable" that keeps the bindings.

    Thread contract: offerLearnController is the only member the audio thread
    may call; it touches nothing but the two atomics. Everything else (arming,
    unlearning, completing a taken learn, the time-out, loading and saving the
    file, reading ccTable) runs on the message thread, so ccTable and
    learnParamId need no lock. A parameter is bound to at most one controller
    and a controller to at most one parameter.

    A learn or unlearn whose store failed (a full disk, a write-protected
    file, a path that is no regular file) says nothing and keeps its binding
    in ccTable. It is written with this instance's next learn or unlearn
    store that succeeds, or by the editor's regular storeUnwrittenBindings,
    unless another instance stored that parameter's or that controller's
    binding meanwhile: that later choice stays in the file and the
    unwritten change is dropped (see UnwrittenBindings).

    The time-out timer is a member, not a base, so that the processor's own
    multi-timer names (startTimer, stopTimer, isTimerRunning) stay unambiguous. */
class VkMidiLearnHandler
{
public:
    static constexpr int numControllers = 128;
    static constexpr int learnTimeoutMs = 5000;

    VkMidiLearnHandler();
    virtual ~VkMidiLearnHandler();

    /** Fills ccTable from the file, creating an empty file when there is none.
        A file that cannot be parsed, or whose root is not VKBRINDLE_MIDITABLE
        (letter case ignored), leaves the table empty and is not touched; a
        path that is no regular file (a named pipe, a folder) is not opened
        either. Temporary files that a store killed midway left beside the
        file are removed first. */
    void loadMidiTable();

    /** Writes the whole of ccTable to the file, one attribute per bound
        controller in increasing controller order: what a missing or damaged
        file is replaced with. A file there that does not parse is first kept
        as "VK-Brindle.miditable.damaged"; a path that is no regular file is
        left alone. Learning and unlearning change the file one controller at
        a time instead, as the file is shared by all instances. Every write
        of the file holds its lock (VkUserFileLock) from the reading on. */
    void saveMidiTable();

    /** The editor's regular check: writes the learns and unlearns whose store
        failed. Does nothing, without touching the file, when there are none. */
    void storeUnwrittenBindings();

    /** Audio thread. Takes an armed learn for this controller number (one
        atomic exchange, so only one message can take it) and returns true:
        the message is consumed. Returns false when no learn is armed. */
    bool offerLearnController (int controllerNumber) noexcept;

    /** Message thread, from the processor's 5 ms timer before it applies queued
        controller values: binds a controller taken by offerLearnController to
        learnParamId and rewrites the file. */
    void completePendingLearn();

    /** Arms a learn for the parameter; arming again restarts the 5000 ms. */
    void startLearn (const juce::String& paramId);

    /** Removes the parameter's binding, ends an armed learn and rewrites the
        file; does nothing when the parameter has no controller. */
    void unlearn (const juce::String& paramId);

    /** The controller bound to the parameter, or -1. */
    int getLearnedController (const juce::String& paramId) const;

    /** Whether a control carrying this ID can be learned. */
    bool isLearnable (const juce::String& paramId) const;

    /** Message thread: the learn time-out. Ends the arm; learnParamId keeps its text. */
    void timerCallback();

    /** The time-out timer's state, for the editor's display and for tests. */
    bool isLearnTimerRunning() const noexcept  { return learnTimer.isTimerRunning(); }
    int getLearnTimerInterval() const noexcept { return learnTimer.getTimerInterval(); }

    juce::String learnParamId;
    std::atomic<bool> learnActive { false };
    juce::StringArray ccTable;
    juce::StringArray learnableIds;
    std::atomic<int> pendingLearnController { -1 };

private:
    struct LearnTimer : juce::Timer
    {
        explicit LearnTimer (VkMidiLearnHandler& o) : owner (o) {}
        void timerCallback() override { owner.timerCallback(); }
        VkMidiLearnHandler& owner;
    };

    LearnTimer learnTimer { *this };

    void bindIdsFrom (const juce::XmlElement& root);

    /** Brings the file as it is on disk now in line with this instance's
        change of one controller's entry: controller `controller` now moves
        `paramId` (bound), or no longer moves it (not bound), and with the
        unwritten changes still this instance's to write, in one write. Every
        other entry stays as the file holds it, whichever instance wrote it,
        and nothing is written when the file already agrees. A controller
        outside 0..127 changes no entry. A change whose write fails is kept
        as unwritten. */
    void storeControllerEntry (const juce::String& paramId, int controller, bool bound);

    UnwrittenBindings unwrittenBindings;   // message thread: changes whose store failed

    JUCE_DECLARE_NON_COPYABLE (VkMidiLearnHandler)
};
