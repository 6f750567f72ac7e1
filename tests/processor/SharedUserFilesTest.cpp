// The per-user files are shared by every instance of the plug-in: what one
// instance changes stays when another one writes, and a path that is no
// regular file neither blocks a processor nor gets replaced.

#include <gtest/gtest.h>

#include "processor/VkbrindleAudioProcessor.h"
#include "storage/VkUserFiles.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shared_user_files
{
using Attrs = std::vector<std::pair<juce::String, juce::String>>;

class SharedUserFiles : public ::testing::Test
{
protected:
    void SetUp() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }

    static Attrs midiTableAttributes()
    {
        Attrs result;
        if (auto root = VkUserFiles::readDocument (VkUserFiles::getMidiTableFile()))
            for (int i = 0; i < root->getNumAttributes(); ++i)
                result.emplace_back (root->getAttributeName (i), root->getAttributeValue (i));
        return result;
    }

    /** A learn as a controller message completes it: taken in a block, bound
        by the processor's timer on the message thread. */
    static void learn (VkbrindleAudioProcessor& p, const juce::String& id, int controller)
    {
        p.startLearn (id);
        ASSERT_TRUE (p.offerLearnController (controller));
        p.completePendingLearn();
    }
};

bool isPipe (const juce::File& file)
{
    struct stat info {};
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
}

/** Should a reader open the pipe and wait for a writer, this opens the pipe
    for writing once the grace time is over, again and again until it is
    dismissed: a blocking reader then fails its test instead of hanging it. */
class PipeReleaser
{
public:
    PipeReleaser (const juce::File& pipe, int graceMs)
        : path (pipe.getFullPathName().toStdString()),
          worker ([this, graceMs]
          {
              const auto start = std::chrono::steady_clock::now();

              while (! dismissed.load())
              {
                  if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds (graceMs))
                  {
                      const int fd = ::open (path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0)
                          ::close (fd);
                  }

                  std::this_thread::sleep_for (std::chrono::milliseconds (5));
              }
          })
    {
    }

    ~PipeReleaser()
    {
        dismissed = true;
        worker.join();
    }

private:
    const std::string path;
    std::atomic<bool> dismissed { false };
    std::thread worker;
};

TEST_F (SharedUserFiles, TwoProcessorsLearningDifferentControllersKeepBothInTheFile)
{
    VkbrindleAudioProcessor a;
    VkbrindleAudioProcessor b;

    learn (a, "brindle_lfo1_depth", 20);
    learn (b, "brindle_lfo2_depth", 21);
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_lfo1_depth", "20" }, { "brindle_lfo2_depth", "21" } }));

    // B moves its parameter: only its own entry changes, in controller order.
    learn (b, "brindle_lfo2_depth", 3);
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_lfo2_depth", "3" }, { "brindle_lfo1_depth", "20" } }));

    // A unlearns: B's entry stays.
    a.unlearn ("brindle_lfo1_depth");
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_lfo2_depth", "3" } }));

    // A takes controller 3, which only the file says B holds: one parameter per controller.
    learn (a, "brindle_swing_amount", 3);
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_swing_amount", "3" } }));

    // B moves controller 3 to another control; A, which has not heard of
    // it, unlearns its control on 3: B's entry stays.
    learn (b, "brindle_lfo1_rate", 3);
    a.unlearn ("brindle_swing_amount");
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_lfo1_rate", "3" } }));
    learn (b, "brindle_swing_amount", 3);

    // B moves A's control to another controller; A, which has not heard of
    // it, unlearns the control on its old one: B's entry stays.
    learn (a, "brindle_lfo2_rate", 5);
    learn (b, "brindle_lfo2_rate", 7);
    a.unlearn ("brindle_lfo2_rate");
    EXPECT_EQ (midiTableAttributes(), (Attrs { { "brindle_swing_amount", "3" }, { "brindle_lfo2_rate", "7" } }));

    VkbrindleAudioProcessor next;
    EXPECT_EQ (next.getLearnedController ("brindle_swing_amount"), 3);
    EXPECT_EQ (next.getLearnedController ("brindle_lfo2_rate"), 7);
    EXPECT_EQ (next.getLearnedController ("brindle_lfo2_depth"), -1);
}

TEST_F (SharedUserFiles, ALearnTheFileAlreadyHoldsWritesNothing)
{
    VkbrindleAudioProcessor a;
    learn (a, "brindle_lfo1_depth", 20);

    VkbrindleAudioProcessor b;
    const auto file = VkUserFiles::getMidiTableFile();
    ASSERT_TRUE (file.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0)));
    const auto stamp = file.getLastModificationTime();

    learn (b, "brindle_lfo1_depth", 20);
    learn (b, "brindle_lfo1_depth", 200);   // outside the table: no binding
    b.unlearn ("brindle_lfo2_depth");       // never bound

    EXPECT_EQ (file.getLastModificationTime(), stamp);
}

// A named pipe at either path: the processor is built at once on its
// defaults, and later stores leave the pipe where it is.
TEST_F (SharedUserFiles, APipeAtAPerUserPathNeitherBlocksNorIsReplaced)
{
    for (const auto& pipe : { VkUserFiles::getSettingsFile(), VkUserFiles::getMidiTableFile() })
    {
        SCOPED_TRACE (pipe.getFileName());
        VkUserFiles::getMakerFolder().deleteRecursively();
        ASSERT_TRUE (VkUserFiles::getMakerFolder().createDirectory().wasOk());
        ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

        {
            const PipeReleaser releaser (pipe, 1000);
            const auto start = std::chrono::steady_clock::now();

            VkbrindleAudioProcessor p;

            const auto elapsed = std::chrono::steady_clock::now() - start;
            EXPECT_LT (std::chrono::duration_cast<std::chrono::milliseconds> (elapsed).count(), 1000);

            EXPECT_EQ (p.windowWidth, 1126);
            EXPECT_EQ (p.windowHeight, 684);
            EXPECT_EQ (p.skinColour, 0);
            EXPECT_EQ (p.transposerNote.load(), 60);
            EXPECT_EQ (p.baseMidiNote.load(), 36);
            for (const auto& note : p.retriggerNotes)
                EXPECT_EQ (note.load(), -1);
            EXPECT_EQ (p.presetLocation.toString(), VkUserFiles::getDefaultPresetFolder().getFullPathName());
            EXPECT_EQ (p.ccTable.size(), 128);
            EXPECT_TRUE (p.ccTable.joinIntoString ("").isEmpty());

            p.storeSkinColour (2);
            p.storeWindowSize (900, 547);
            learn (p, "brindle_lfo1_depth", 20);
        }

        EXPECT_TRUE (isPipe (pipe));
        EXPECT_FALSE (pipe.getSiblingFile (pipe.getFileName() + ".damaged").exists());
    }
}
/** How a per-user path leads to the file that holds its content, kept
    elsewhere (as dotfile managers keep theirs). */
enum class Form { link, relativeLinks, danglingLink, linkToADamagedFile, hardLink };

struct PerUserFile
{
    juce::File path;
    std::string content;   // what the file elsewhere holds first
    std::function<void (VkbrindleAudioProcessor&)> store;
    const char* storedAttribute;
    const char* storedValue;
    const char* keptAttribute;   // in the content, and not stored: stays
    const char* keptValue;
};

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data.toString().toStdString();
}

juce::String linkText (const juce::File& file)
{
    char target[4096];
    const auto n = ::readlink (file.getFullPathName().toRawUTF8(), target, sizeof (target));
    return n > 0 ? juce::String (target, (size_t) n) : juce::String();
}

int modeOf (const juce::File& file)
{
    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

// A store changes the file the path's links lead to: the links stay, the
// file keeps its permissions and what the store did not change. A hard link
// to the file is another name for the old file, which is replaced, not
// rewritten: it keeps the old content.
TEST_F (SharedUserFiles, AStoreThroughALinkChangesTheFileItLeadsToAndTheLinkStays)
{
    const PerUserFile files[] = {
        { VkUserFiles::getSettingsFile(), "<VKBRINDLE skincolor=\"1\" window_width=\"900\" window_height=\"547\"/>",
          [] (VkbrindleAudioProcessor& p) { p.storeSkinColour (3); }, "skincolor", "3", "window_width", "900" },
        { VkUserFiles::getMidiTableFile(), "<VKBRINDLE_MIDITABLE brindle_lfo2_depth=\"9\"/>",
          [] (VkbrindleAudioProcessor& p) { learn (p, "brindle_lfo1_depth", 20); }, "brindle_lfo1_depth", "20",
          "brindle_lfo2_depth", "9" },
    };

    const struct { Form form; const char* name; } forms[] = {
        { Form::link, "link" },
        { Form::relativeLinks, "two relative links" },
        { Form::danglingLink, "dangling link" },
        { Form::linkToADamagedFile, "link to a damaged file" },
        { Form::hardLink, "hard link" },
    };

    const auto elsewhere = juce::File ("~").getChildFile ("dotfiles");
    const auto kept = elsewhere.getChildFile ("kept");
    const std::string damaged = "<VKBRINDLE skinco";

    for (const auto& f : files)
    {
        for (const auto& [form, formName] : forms)
        {
            SCOPED_TRACE (f.path.getFileName() + ", " + formName);
            VkUserFiles::getMakerFolder().deleteRecursively();
            elsewhere.deleteRecursively();
            ASSERT_TRUE (VkUserFiles::getMakerFolder().createDirectory().wasOk());
            ASSERT_TRUE (elsewhere.createDirectory().wasOk());

            const auto first = form == Form::linkToADamagedFile ? damaged : f.content;

            if (form != Form::danglingLink)
            {
                ASSERT_TRUE (kept.replaceWithData (first.data(), first.size()));
                ASSERT_EQ (::chmod (kept.getFullPathName().toRawUTF8(), 0600), 0);
            }

            juce::String link;
            switch (form)
            {
                case Form::relativeLinks:
                    link = "../../dotfiles/step";
                    ASSERT_EQ (::symlink ("kept", elsewhere.getChildFile ("step").getFullPathName().toRawUTF8()), 0);
                    break;
                case Form::hardLink:
                    ASSERT_EQ (::link (kept.getFullPathName().toRawUTF8(), f.path.getFullPathName().toRawUTF8()), 0);
                    break;
                default:
                    link = kept.getFullPathName();
                    break;
            }

            if (link.isNotEmpty())
                ASSERT_EQ (::symlink (link.toRawUTF8(), f.path.getFullPathName().toRawUTF8()), 0);

            {
                VkbrindleAudioProcessor p;
                f.store (p);
            }

            // What the path reads is what the store left, with the permissions it had.
            auto now = VkUserFiles::readDocument (f.path);
            EXPECT_EQ (now != nullptr ? now->getStringAttribute (f.storedAttribute) : "(none)", f.storedValue);

            if (form != Form::danglingLink)
                EXPECT_EQ (modeOf (f.path), 0600);

            if (form == Form::hardLink)
            {
                EXPECT_EQ (bytesOf (kept), first);
                continue;
            }

            EXPECT_EQ (linkText (f.path), link);
            auto behind = VkUserFiles::readDocument (kept);
            EXPECT_EQ (behind != nullptr ? behind->getStringAttribute (f.storedAttribute) : "(none)", f.storedValue);

            if (form == Form::link || form == Form::relativeLinks)
                EXPECT_EQ (behind != nullptr ? behind->getStringAttribute (f.keptAttribute) : "(none)", f.keptValue);

            // A damaged file's bytes are kept beside the path, as for a plain file.
            const auto damagedCopy = f.path.getSiblingFile (f.path.getFileName() + ".damaged");
            EXPECT_EQ (damagedCopy.existsAsFile() ? bytesOf (damagedCopy) : std::string(),
                       form == Form::linkToADamagedFile ? damaged : std::string());

            // Nothing else is left beside the file: no temporary file.
            EXPECT_EQ (elsewhere.getNumberOfChildFiles (juce::File::findFilesAndDirectories),
                       form == Form::relativeLinks ? 2 : 1);
        }
    }

    elsewhere.deleteRecursively();
}
} // namespace shared_user_files
