// The test runner: registers the game's type names, as the game's own start-up does,
// then runs every test (or those --gtest_filter picks).
#include <gtest/gtest.h>

#include "game/GameTypes.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TarnEngine::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
