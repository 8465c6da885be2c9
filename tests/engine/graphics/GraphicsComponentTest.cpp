// Clip playback: which frame a sprite shows, and when its clip ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/GraphicsComponent.h"

namespace TarnEngine {
namespace {

// One row per case: the clip's first and last frame, the play position before the call, loop, and
// Play versus PlayOnce (stopAtEnd). Then come what FrameToShow returns and the position, playing
// flag and callback count after it.
struct FrameCase {
  const char* what;
  int32_t first, last;
  float currentFrame;
  bool loop, stopAtEnd;
  int32_t shown;
  float currentAfter;
  bool playingAfter;
  int callbacks;
};

// Working from the rows: clip 8..11 has four frames, so 2.7 shows 8 + 2 = 10. Position 4.8 lies
// past the end, so it either wraps to position 0 (frame 8) or, without loop, holds at position 3
// (frame 11). FrameToShow itself does the wrap, the hold and the stop.
TEST(GraphicsComponentTest, FrameToShowFollowsThePlayPosition) {
  const std::vector<FrameCase> cases = {
      {"start of a 4-frame clip", 8, 11, 0.0f, true, false, 8, 0.0f, true, 0},
      {"inside the clip", 8, 11, 2.7f, true, false, 10, 2.7f, true, 0},
      {"exactly at the count shows the first frame once more", 8, 11, 4.0f, true, false, 8, 4.0f, true, 0},
      {"past the end, looping: restart", 8, 11, 4.8f, true, false, 8, 0.0f, true, 0},
      {"past the end, holding: last frame", 8, 11, 4.8f, false, false, 11, 3.0f, true, 0},
      {"one-frame clip never ends", 5, 5, 99.0f, true, true, 5, 99.0f, true, 0},
      {"play once without loop: last frame, stop, one call", 0, 2, 3.1f, false, true, 2, 2.0f, false, 1},
      {"play once with loop: last frame, stop, one call", 0, 2, 3.1f, true, true, 2, 0.0f, false, 1},
      {"unknown clip (0, 0) shows frame 0", 0, 0, 7.5f, true, false, 0, 7.5f, true, 0},
      {"last before first: the first frame, no division", 6, 2, 3.0f, true, false, 6, 3.0f, true, 0},
      {"negative play position stays in the clip", 4, 7, -1.5f, true, false, 7, -1.5f, true, 0},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicsComponent sprite;
    int calls = 0;
    sprite.CurrentFrame = c.currentFrame;
    if (c.stopAtEnd) {
      sprite.PlayOnce([&] { ++calls; }, c.loop);
    } else {
      sprite.Play([&] { ++calls; }, c.loop);
    }
    EXPECT_EQ(sprite.FrameToShow(c.first, c.last), c.shown);
    EXPECT_FLOAT_EQ(sprite.CurrentFrame, c.currentAfter);
    EXPECT_EQ(sprite.IsPlaying, c.playingAfter);
    EXPECT_EQ(calls, c.callbacks);
  }
}

// At 8 frames a second, six steps of 0.1 s reach 4.8, past the end of the four-frame clip 20..23.
// Update only advances the position; the next FrameToShow wraps it back to 0.
TEST(GraphicsComponentTest, LoopingClipAtEightFramesPerSecondRestartsAfterPointSixSeconds) {
  GraphicsComponent sprite;
  sprite.AnimateSpeed = 8.0f;
  sprite.Play();
  for (int i = 0; i < 6; ++i) sprite.Update(0.1f);
  EXPECT_NEAR(sprite.CurrentFrame, 4.8f, 1e-5f);
  EXPECT_EQ(sprite.FrameToShow(20, 23), 20);
  EXPECT_EQ(sprite.CurrentFrame, 0.0f);
}

// 8 × 0.125 = 1 frame per step, so positions 1, 2 and 3 show frames 4, 5 and 3; a position equal
// to the count shows the first frame once more. After that, frame 5 is held at the end, the clip
// stops there and the callback fires once.
TEST(GraphicsComponentTest, PlayOnceHoldsTheLastFrameAndCallsBackOnce) {
  GraphicsComponent sprite;
  sprite.AnimateSpeed = 8.0f;
  int calls = 0;
  sprite.PlayOnce([&] { ++calls; }, false);
  std::vector<int32_t> shown;
  for (int i = 0; i < 8; ++i) {
    sprite.Update(0.125f);  // exactly one frame per update
    shown.push_back(sprite.FrameToShow(3, 5));
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{4, 5, 3, 5, 5, 5, 5, 5}));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sprite.IsPlaying);
}

// Position 3.5 is past the end of the three-frame clip 3..5. The first call shows the last frame,
// fires the callback and stops. Because of loop the position resets, so later calls show frame 3
// with no further callbacks.
TEST(GraphicsComponentTest, PlayOnceWithLoopShowsTheFirstFrameAfterTheEnd) {
  GraphicsComponent sprite;
  sprite.CurrentFrame = 3.5f;
  int calls = 0;
  sprite.PlayOnce([&] { ++calls; }, true);
  EXPECT_EQ(sprite.FrameToShow(3, 5), 5);
  EXPECT_EQ(sprite.FrameToShow(3, 5), 3);
  EXPECT_EQ(sprite.FrameToShow(3, 5), 3);
  EXPECT_EQ(calls, 1);
}

// The clip was never started, so Update leaves the position alone however large the step.
TEST(GraphicsComponentTest, StoppedClipDoesNotAdvanceHoweverLargeTheStep) {
  GraphicsComponent sprite;
  sprite.AnimateSpeed = 30.0f;
  sprite.CurrentFrame = 1.25f;
  sprite.Update(1000.0f);
  EXPECT_EQ(sprite.CurrentFrame, 1.25f);
}

TEST(GraphicsComponentTest, CallbackMayStartTheNextClip) {
  GraphicsComponent sprite;
  sprite.CurrentFrame = 9.0f;
  int second = 0;
  // The first callback replaces itself; the old one must finish running safely.
  sprite.PlayOnce([&] { sprite.PlayOnce([&] { ++second; }, false); }, false);
  // When the first clip ends, its callback's new PlayOnce leaves IsPlaying true. Setting the
  // position past the end again makes the second clip end and run its own callback.
  EXPECT_EQ(sprite.FrameToShow(0, 3), 3);
  EXPECT_TRUE(sprite.IsPlaying);
  sprite.CurrentFrame = 9.0f;
  EXPECT_EQ(sprite.FrameToShow(0, 3), 3);
  EXPECT_EQ(second, 1);
}

// SetAlpha clamps to 0..1. Activate restores the name, texture, clip, alpha and material flags for
// a reused slot.
TEST(GraphicsComponentTest, SetAlphaClampsAndActivateRestoresDefaults) {
  GraphicsComponent sprite;
  sprite.SetAlpha(1.7f);
  EXPECT_EQ(sprite.Alpha, 1.0f);
  sprite.SetAlpha(-0.2f);
  EXPECT_EQ(sprite.Alpha, 0.0f);
  sprite.StopAtEnd = true;
  sprite.TextureName = "Ball";
  sprite.material.flags = 1;
  sprite.Activate();
  EXPECT_EQ(sprite.name, "Graphics");
  EXPECT_EQ(sprite.TextureName, "Default");
  EXPECT_EQ(sprite.ClipName, "walk");
  EXPECT_EQ(sprite.Alpha, 1.0f);
  EXPECT_EQ(sprite.material.flags, 0);
  EXPECT_TRUE(sprite.StopAtEnd);  // kept for the slot's life
  EXPECT_TRUE(sprite.IsAlive());
}

}  // namespace
}  // namespace TarnEngine
