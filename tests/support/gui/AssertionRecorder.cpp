/*
 * Installs itself as JUCE's current logger and stores every logged line under a mutex. It filters
 * assertion lines only when asked, and on destruction reinstates the logger that was current
 * before.
 */
#include "support/gui/AssertionRecorder.h"

AssertionRecorder::AssertionRecorder() : previous (juce::Logger::getCurrentLogger())
{
    juce::Logger::setCurrentLogger (this);
}

AssertionRecorder::~AssertionRecorder()
{
    juce::Logger::setCurrentLogger (previous);
}

void AssertionRecorder::logMessage (const juce::String& message)
{
    const std::lock_guard<std::mutex> lock (mutex);
    lines.add (message);
}

juce::StringArray AssertionRecorder::assertions() const
{
    const std::lock_guard<std::mutex> lock (mutex);
    juce::StringArray found;

    for (auto& l : lines)
        if (l.contains ("Assertion failure"))
            found.add (l);

    return found;
}

::testing::AssertionResult AssertionRecorder::none() const
{
    const auto found = assertions();

    if (found.isEmpty())
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << found.size() << " framework assertion(s): "
                                         << found.joinIntoString ("; ").toStdString();
}
