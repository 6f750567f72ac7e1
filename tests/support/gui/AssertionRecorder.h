#pragma once

#include <mutex>

#include <gtest/gtest.h>

#include <juce_core/juce_core.h>

/** The framework's current logger while it lives, recording every line; the
    framework's assertions are logged through it (debug builds log them, see
    the build's JUCE_LOG_ASSERTIONS), so a test can fail on any of them. The
    previous logger is restored on destruction. Lines may come from any thread.

        AssertionRecorder assertions;
        ...
        EXPECT_TRUE (assertions.none()); */
class AssertionRecorder : public juce::Logger
{
public:
    AssertionRecorder();
    ~AssertionRecorder() override;

    /** Success when no assertion was logged; else lists them. */
    ::testing::AssertionResult none() const;

    /** Every logged line containing an assertion failure. */
    juce::StringArray assertions() const;

private:
    void logMessage (const juce::String& message) override;

    juce::Logger* previous;
    mutable std::mutex mutex;
    juce::StringArray lines;
};
