// The editor's once-a-second check of its window size also writes the
// settings, learns and unlearns whose store failed, and costs nothing beyond
// a look at the settings file while there are none.

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "EditorWindowRig.h"
#include "support/ScopedFileSizeLimit.h"

namespace editor_store_check
{
/** Every open, reading, writing and change of the files in a folder from
    its construction on, as the kernel reports them. */
class FolderWatch
{
public:
    explicit FolderWatch (const juce::File& folder)
        : descriptor (::inotify_init1 (IN_NONBLOCK | IN_CLOEXEC))
    {
        watching = descriptor >= 0
                   && ::inotify_add_watch (descriptor, folder.getFullPathName().toRawUTF8(), IN_ALL_EVENTS) >= 0;
    }

    ~FolderWatch()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

    bool isWatching() const noexcept { return watching; }

    /** The names of the files something happened to since the last call. */
    std::vector<juce::String> namesTouched()
    {
        std::vector<juce::String> names;
        alignas (inotify_event) char buffer[4096];

        for (;;)
        {
            const auto n = ::read (descriptor, buffer, sizeof (buffer));

            if (n <= 0)
                return names;

            for (ssize_t at = 0; at < n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*> (buffer + at);
                names.push_back (event->len > 0 ? juce::String (event->name) : juce::String ("(the folder)"));
                at += (ssize_t) (sizeof (inotify_event) + event->len);
            }
        }
    }

private:
    int descriptor;
    bool watching = false;
};

void checkAsTheTimerDoes (VkbrindleAudioProcessorEditor& editor)
{
    editor.timerCallback (VkbrindleAudioProcessorEditor::windowSizeTimerId);
}

TEST (EditorStoreCheck, TheWindowSizeCheckWritesASettingAndALearnWhoseStoreFailed)
{
    EditorWindowRig rig;
    auto& editor = rig.open();
    auto& processor = *rig.processor;

    {
        const ScopedFileSizeLimit limit (16);
        ASSERT_TRUE (limit.isInEffect());
        processor.storeSkinColour (1);
        processor.startLearn ("brindle_lfo1_depth");
        ASSERT_TRUE (processor.offerLearnController (20));
        processor.completePendingLearn();
    }

    ASSERT_EQ (EditorWindowRig::setting ("skincolor"), juce::String ("0")) << "the store did not fail";

    checkAsTheTimerDoes (editor);

    EXPECT_EQ (EditorWindowRig::setting ("skincolor"), juce::String ("1"));
    const auto table = VkUserFiles::readDocument (VkUserFiles::getMidiTableFile());
    ASSERT_NE (table, nullptr);
    EXPECT_EQ (table->getStringAttribute ("brindle_lfo1_depth"), juce::String ("20"));
}

TEST (EditorStoreCheck, WithNothingUnwrittenTheCheckOpensNoPerUserFile)
{
    EditorWindowRig rig;
    auto& editor = rig.open();
    checkAsTheTimerDoes (editor);

    FolderWatch watch (VkUserFiles::getMakerFolder());
    ASSERT_TRUE (watch.isWatching());

    for (int i = 0; i < 3; ++i)
        checkAsTheTimerDoes (editor);

    EXPECT_EQ (watch.namesTouched(), std::vector<juce::String>());
}
} // namespace editor_store_check
