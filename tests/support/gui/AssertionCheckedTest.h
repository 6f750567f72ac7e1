#pragma once

#include <gtest/gtest.h>

#include "support/gui/AssertionRecorder.h"

/** Fixture base: the test fails when the framework logged an assertion while
    it ran (debug builds; see AssertionRecorder). */
class AssertionCheckedTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE (assertions.none()); }

    AssertionRecorder assertions;
};
