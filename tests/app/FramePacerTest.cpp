#include <gtest/gtest.h>

#include "app/FramePacer.h"
#include "tests/support/ScriptedWindow.h"

namespace TarnEngine {
namespace {

// The scripted clock runs at 1 MHz; a 60 Hz frame is 16666 ticks.
TEST(FramePacerTest, HoldsFramesToSixtyPerSecondAndDoesNotRushAfterAStall) {
  Platform::ScriptedWindow window;
  window.counterStep = 10;  // a fast frame: the pacer must wait
  FramePacer pacer(window, 60.0);
  pacer.Wait();
  const uint64_t start = window.counter;
  for (int i = 0; i < 60; ++i) pacer.Wait();
  const double seconds = static_cast<double>(window.counter - start) / 1e6;
  EXPECT_NEAR(seconds, 1.0, 0.01);

  // A two-second stall: the next frames keep the normal cadence instead of catching up.
  window.counter += 2000000;
  pacer.Wait();
  const uint64_t afterStall = window.counter;
  pacer.Wait();
  EXPECT_NEAR(static_cast<double>(window.counter - afterStall) / 1e6, 1.0 / 60.0, 0.001);
}

}  // namespace
}  // namespace TarnEngine
