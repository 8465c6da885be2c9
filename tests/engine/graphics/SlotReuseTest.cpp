// A graphics-side pool slot handed out again starts from the defaults: nothing its
// previous occupant set or left running carries over to the new component.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/object/TypeTables.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

// Each case dirties one pooled graphics component through use, releases its slot, adds the same
// type again and runs expectFresh on the storage that comes back.
struct ReuseCase {
  const char* name;
  // A TypeNumber value; it indexes componentResolvers and releasers and is passed to AddComponent.
  int32_t type;
  // What the previous occupant did before its slot was released.
  std::function<void(Component&)> use;
  std::function<void(Component&)> expectFresh;
};

const ReuseCase kCases[] = {
    {"a camera's settings and running shake", TypeNumber::TarnCamera,
     [](Component& c) {
       auto& camera = static_cast<TarnCamera&>(c);
       camera.Position = {5.0f, 6.0f, -30.0f};
       camera.IsSpherical = true;
       camera.Movespeed = 3.0f;
       // Leaves a shake running at release time, which Update would otherwise go on applying.
       camera.StartShake(10.0f, 1.0f);
       camera.mouseLook = true;
       // Set false so the fresh check can see it back at true.
       camera.dirty = false;
     },
     [](Component& c) {
       auto& camera = static_cast<TarnCamera&>(c);
       // Defaults expected after reuse: eye at (0, 0, -22) and Movespeed 0.1.
       EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
       EXPECT_FALSE(camera.IsSpherical);
       EXPECT_EQ(camera.Movespeed, 0.1f);
       EXPECT_FALSE(camera.mouseLook);
       EXPECT_TRUE(camera.dirty);
       // A shake left running would pull the new camera back to the old one's place.
       camera.Update(0.5f);
       // A negative timer means no shake is active, so the Update above left Position at its
       // default.
       EXPECT_LT(camera.shakeTimer, 0.0f);
       EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
     }},
    {"an emitter's clip and size change", TypeNumber::ParticleEmitter,
     [](Component& c) {
       auto& emitter = static_cast<ParticleEmitter&>(c);
       emitter.clipname = "Star";
       emitter.ParticleSizeChange = -2.0f;
       // One non-zero step runs before release; the fresh emitter must report lastDt as 0.
       emitter.Update(0.25f);
     },
     [](Component& c) {
       auto& emitter = static_cast<ParticleEmitter&>(c);
       EXPECT_EQ(emitter.clipname, "default");
       // Index 0 goes with the default clip name "default".
       EXPECT_EQ(emitter.clipIndex, 0);
       EXPECT_EQ(emitter.ParticleSizeChange, 0.0f);
       EXPECT_EQ(emitter.lastDt, 0.0f);
       EXPECT_EQ(emitter.Emissionperiod, 0.01f);
     }},
    {"a sprite's end-of-clip callback", TypeNumber::GraphicsComponent,
     [](Component& c) { static_cast<GraphicsComponent&>(c).PlayOnce([] { ADD_FAILURE() << "stale callback"; }); },
     [](Component& c) {
       auto& sprite = static_cast<GraphicsComponent&>(c);
       // The callback installed by PlayOnce must not survive the release.
       EXPECT_FALSE(sprite.onFinished);
       sprite.IsPlaying = true;
       sprite.CurrentFrame = 9.0f;
       // CurrentFrame 9 lies past the range 0 to 3 given to FrameToShow. If the old callback were
       // still attached, it would run here and record a failure.
       sprite.FrameToShow(0, 3);
     }},
    {"a text's shake", TypeNumber::FontComponent,
     [](Component& c) {
       auto& text = static_cast<FontComponent&>(c);
       text.Color = {1.0f, 0.0f, 0.0f, 0.5f};
       text.Shake({2.0f, 2.0f}, 0.5f, 10.0f);
     },
     [](Component& c) {
       auto& text = static_cast<FontComponent&>(c);
       // Colour and scale are back to white and 1, whatever the previous text set.
       EXPECT_EQ(text.Color, (Vec4{1.0f, 1.0f, 1.0f, 1.0f}));
       EXPECT_EQ(text.Scale, (Vec2{1.0f, 1.0f}));
       EXPECT_LT(text.shakeTimer, 0.0f);
     }},
};

TEST(SlotReuseTest, AReusedSlotStartsFromTheDefaults) {
  ResetAppState();
  GraphicsOnlyCore engine(std::make_unique<FailingGpu>());
  // A deque, because emplace_back keeps references to earlier owners valid while later ones are
  // added.
  std::deque<GameObject> owners;
  for (const ReuseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const ObjectHandle first = owners.emplace_back().AddComponent(c.type);
    ASSERT_FALSE(first.IsNull());
    Component& previous = componentResolvers[c.type](first);
    c.use(previous);
    // Returns the slot to its pool; the previous object still holds the stale handle.
    releasers[c.type](first);

    const ObjectHandle second = owners.emplace_back().AddComponent(c.type);
    // The pool must give back the slot just released, or the test would not be checking reuse at
    // all.
    ASSERT_EQ(second.index, first.index);
    Component& reused = componentResolvers[c.type](second);
    // The same address confirms that the defaults are checked on reused storage, not on new
    // memory.
    ASSERT_EQ(&reused, &previous);
    c.expectFresh(reused);
  }
}

}  // namespace
}  // namespace TarnEngine
