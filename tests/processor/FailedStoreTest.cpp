// A store into the per-user files that failed (here a file-size limit, as on
// a full disk) is not lost: this instance's next store that succeeds writes
// it, the editor's once-a-second check among them, unless another instance
// stored the same setting or binding meanwhile. That later choice stays.

#include <gtest/gtest.h>

#include "processor/VkbrindleAudioProcessor.h"
#include "storage/VkUserFiles.h"
#include "support/ScopedFileSizeLimit.h"

#include <functional>

namespace failed_stores
{
using Step = std::function<void (VkbrindleAudioProcessor&)>;

/** What each case checks: `self` is the instance whose store failed (its
    values stay as it chose them), `restarted` a processor started on the
    files afterwards. */
using Check = std::function<void (VkbrindleAudioProcessor& self, VkbrindleAudioProcessor& restarted)>;

// One scenario for run. Its steps are called in field order, with the size limit in force only
// around failing, and check sees the instances after all of them.
struct Case
{
    const char* name;
    Step before;      // this instance, while writes succeed; may be empty
    Step failing;     // this instance, while no write can succeed
    Step meanwhile;   // another instance, once writes succeed again; may be empty
    Step next;        // this instance, afterwards
    Check check;
};

/** A learn as a controller message completes it: taken in a block, bound
    by the processor's timer on the message thread. */
void learn (VkbrindleAudioProcessor& p, const juce::String& id, int controller)
{
    // startLearn, then a controller offer, then completePendingLearn: the binding is made only in
    // the last call, as the timer would make it.
    p.startLearn (id);
    ASSERT_TRUE (p.offerLearnController (controller));
    p.completePendingLearn();
}

/** The editor's check each second: its size, which has not changed, and
    the bindings whose store failed. */
void checkAsTheEditorDoes (VkbrindleAudioProcessor& p)
{
    // The width and height passed are the ones already held, so this store changes no size of its
    // own and can only carry what is still unwritten.
    p.storeWindowSize (p.windowWidth, p.windowHeight);
    p.storeUnwrittenBindings();
}

class FailedStores : public ::testing::Test
{
protected:
    // Removing the maker folder before and after each test keeps files left by one test from
    // reaching the next.
    void SetUp() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }

    static void run (const Case& c)
    {
        SCOPED_TRACE (c.name);
        // The folder is removed again for each case, because run is called for several cases
        // within one test and SetUp runs only once per test.
        VkUserFiles::getMakerFolder().deleteRecursively();

        // Both instances are made on the same empty files; other acts only in the meanwhile step,
        // after the failure.
        VkbrindleAudioProcessor self;
        VkbrindleAudioProcessor other;

        if (c.before)
            c.before (self);

        // These contents are taken after before and ahead of the failing step, so the checks below
        // can tell whether that step wrote anything.
        const auto settingsBefore = VkUserFiles::getSettingsFile().loadFileAsString();
        const auto tableBefore = VkUserFiles::getMidiTableFile().loadFileAsString();

        {
            // Smaller than either file: no write of them gets through.
            const ScopedFileSizeLimit limit (16);
            // If the limit could not be applied, the failing step would write normally, so the
            // case stops here.
            ASSERT_TRUE (limit.isInEffect());
            c.failing (self);
        }

        ASSERT_EQ (VkUserFiles::getSettingsFile().loadFileAsString(), settingsBefore) << "the store did not fail";
        ASSERT_EQ (VkUserFiles::getMidiTableFile().loadFileAsString(), tableBefore) << "the store did not fail";

        // The other instance stores only after the limit is gone, so its write succeeds and is in
        // the files before self's next store.
        if (c.meanwhile)
            c.meanwhile (other);

        c.next (self);

        // Made last, so it reads whatever the files hold after every step, as a new session would.
        VkbrindleAudioProcessor restarted;
        c.check (self, restarted);
    }
};

TEST_F (FailedStores, ASettingWhoseStoreFailedIsWrittenByTheNextStoreUnlessAnotherInstanceStoredItMeanwhile)
{
    const Case cases[] = {
        { "skin, then the base note", {},
          [] (auto& p) { p.storeSkinColour (1); },
          {},
          [] (auto& p) { p.storeBaseMidiNote (60); },
          [] (auto&, auto& restarted)
          {
              // Skin colour 1 never reached the file through its own store; the base-note store
              // that succeeded wrote it as well.
              EXPECT_EQ (restarted.skinColour, 1);
              EXPECT_EQ (restarted.baseMidiNote.load(), 60);
          } },

        { "skin, then the editor's check", {},
          [] (auto& p) { p.storeSkinColour (1); },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted) { EXPECT_EQ (restarted.skinColour, 1); } },

        { "re-trigger and transposer notes, then the preset folder", {},
          [] (auto& p)
          {
              p.storeRetriggerNote (0, 40);
              p.storeTransposerNote (72);
          },
          {},
          [] (auto& p) { p.savePresetLocation ("/home/user/Presets"); },
          [] (auto&, auto& restarted)
          {
              // Both failed note stores are carried by the preset-folder save, which stores a
              // different setting.
              EXPECT_EQ (restarted.retriggerNotes[0].load(), 40);
              EXPECT_EQ (restarted.transposerNote.load(), 72);
              EXPECT_EQ (restarted.presetLocation.toString(), juce::String ("/home/user/Presets"));
          } },

        { "the preset folder, then the editor's check", {},
          [] (auto& p) { p.savePresetLocation ("/home/user/Mine"); },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              EXPECT_EQ (restarted.presetLocation.toString(), juce::String ("/home/user/Mine"));
          } },

        { "skin, another instance's skin meanwhile", {},
          [] (auto& p) { p.storeSkinColour (1); },
          [] (auto& p) { p.storeSkinColour (3); },
          [] (auto& p)
          {
              p.storeBaseMidiNote (60);
              checkAsTheEditorDoes (p);
          },
          [] (auto& self, auto& restarted)
          {
              // Self's next stores do not write its unwritten skin 1 over the 3 the other instance
              // stored meanwhile, yet the base note still goes through.
              EXPECT_EQ (restarted.skinColour, 3);
              EXPECT_EQ (restarted.baseMidiNote.load(), 60);
              // Self keeps the skin it chose in memory; only the file holds the other instance's
              // choice.
              EXPECT_EQ (self.skinColour, 1);
          } },

        { "skin and base note, another instance's skin meanwhile", {},
          [] (auto& p)
          {
              p.storeSkinColour (1);
              p.storeBaseMidiNote (48);
          },
          [] (auto& p) { p.storeSkinColour (3); },
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              // Only the skin was stored meanwhile, so the base note 48 that failed along with it
              // is still written by the editor's check.
              EXPECT_EQ (restarted.skinColour, 3);
              EXPECT_EQ (restarted.baseMidiNote.load(), 48);
          } },

        { "window size, another instance's size meanwhile, then the editor's check", {},
          [] (auto& p) { p.storeWindowSize (900, 547); },
          [] (auto& p) { p.storeWindowSize (1000, 600); },
          checkAsTheEditorDoes,
          [] (auto& self, auto& restarted)
          {
              // The editor's check passes self's 900 by 547 to storeWindowSize, yet the files keep
              // the other instance's 1000 by 600.
              EXPECT_EQ (restarted.windowWidth, 1000);
              EXPECT_EQ (restarted.windowHeight, 600);
              EXPECT_EQ (self.windowWidth, 900);
          } },
    };

    for (const auto& c : cases)
        run (c);
}

TEST_F (FailedStores, ALearnOrUnlearnWhoseStoreFailedIsWrittenByTheNextStoreUnlessAnotherInstanceStoredItMeanwhile)
{
    const Case cases[] = {
        { "learn, then another learn", {},
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          {},
          [] (auto& p) { learn (p, "brindle_lfo2_depth", 21); },
          [] (auto&, auto& restarted)
          {
              // The first learn's failed store is written along with the second learn's.
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), 20);
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo2_depth"), 21);
          } },

        { "learn, then the editor's check", {},
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted) { EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), 20); } },

        { "unlearn, then the editor's check",
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          [] (auto& p) { p.unlearn ("brindle_lfo1_depth"); },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              // -1 means no controller is bound. The unlearn is written, so neither the parameter
              // nor controller 20's slot in the table keeps the old binding.
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), -1);
              EXPECT_EQ (restarted.ccTable[20], juce::String());
          } },

        { "learn of a controller that another parameter held",
          [] (auto& p) { learn (p, "brindle_swing_amount", 20); },
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              // Learning controller 20 for depth takes it from swing, and both halves of that
              // change are written later, not just the new binding.
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), 20);
              EXPECT_EQ (restarted.getLearnedController ("brindle_swing_amount"), -1);
          } },

        { "two learns of one controller, the later one wins", {},
          [] (auto& p)
          {
              learn (p, "brindle_lfo1_depth", 20);
              learn (p, "brindle_lfo2_depth", 20);
          },
          {},
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              // Within the failed stores the later learn of controller 20 replaces the earlier
              // one, and that outcome is what gets written.
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo2_depth"), 20);
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), -1);
          } },

        { "learn, another instance learns the same parameter meanwhile", {},
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 30); },
          [] (auto& p)
          {
              learn (p, "brindle_lfo2_depth", 21);
              checkAsTheEditorDoes (p);
          },
          [] (auto& self, auto& restarted)
          {
              // The other instance's binding to 30 is kept, while self's later learn of another
              // parameter is still written.
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), 30);
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo2_depth"), 21);
              // Controller 20 is left unbound in the files, because the parameter it would name is
              // now bound to 30.
              EXPECT_EQ (restarted.ccTable[20], juce::String());
              // In memory, self still holds its own binding to 20.
              EXPECT_EQ (self.getLearnedController ("brindle_lfo1_depth"), 20);
          } },

        { "learn, another instance learns the same controller meanwhile", {},
          [] (auto& p) { learn (p, "brindle_lfo1_depth", 20); },
          [] (auto& p) { learn (p, "brindle_swing_amount", 20); },
          checkAsTheEditorDoes,
          [] (auto&, auto& restarted)
          {
              // The other instance's binding of controller 20 to swing stays, and self's failed
              // binding of the same controller to depth is not written over it.
              EXPECT_EQ (restarted.getLearnedController ("brindle_swing_amount"), 20);
              EXPECT_EQ (restarted.getLearnedController ("brindle_lfo1_depth"), -1);
          } },
    };

    for (const auto& c : cases)
        run (c);
}
}
