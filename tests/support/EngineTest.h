/// A fixture with the engine running on the built assets and an empty save folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/playtest/Playtest.h"

/// Any assertion line, message box or bad resource that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.takeFaults(), testing::IsEmpty()); }

    Playtest game;
};
