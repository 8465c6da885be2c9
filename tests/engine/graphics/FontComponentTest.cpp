// Text components without OpenGL: what the text pass asks the text renderer to draw
// (placement, scale, outline), the shake, the owner's placement and the scene keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/graphics/FontComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "engine/serialization/Serializer.h"
#include "tests/support/ScriptedWindow.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

// One 60 Hz frame, the step passed to every graphics update in these tests.
constexpr float kFrame = 1.0f / 60.0f;

// Each test calls Start first. Start sizes the window, builds a graphics-only core around a
// FailingGpu, and turns on recording, so every text placement the text pass hands the renderer
// lands in Text().recorded. TearDown releases the scene, then the core, and clears app.window.
class FontComponentTest : public ::testing::Test {
 protected:
  void Start(int32_t width = 1280, int32_t height = 768) {
    ResetAppState(width, height);
    app.window = &window;
    engine = std::make_unique<GraphicsOnlyCore>(std::make_unique<FailingGpu>());
    graphics = engine->graphics;
    graphics->Initialize();
    // MeasureString and GlyphBox both read this font, so the helper stops here if the font did not
    // load.
    ASSERT_TRUE(graphics->Font().Loaded());
    graphics->Text().record = true;
    scene = std::make_unique<Scene>();
    scene->BindHandles();
  }
  void TearDown() override {
    scene.reset();
    engine.reset();
    app.window = nullptr;
  }

  // Creates a new "Label" object holding one FontComponent and stores it in object, so a test can
  // reach the transform of the most recently added text.
  FontComponent& AddText(const char* text, Vec2 position, int32_t alignment = FontComponent::kLeft) {
    const ObjectHandle handle = scene->Factory().Create("Label");
    object = &scene->Objects()[handle.index];
    FontComponent& font = Pooled<FontComponent>::Resolve(object->AddComponent<FontComponent>());
    font.SetText(text);
    font.Position = position;
    font.Alignment = alignment;
    return font;
  }

  // The pixel box the glyphs of a recorded draw cover.
  struct Box {
    // The edges start inverted so that the first vertex sets all four; a draw with no quads leaves
    // the box inverted.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  };
  // Rebuilds the quads for recorded draw number draw from its recorded string and placement
  // through AppendTextQuads, then takes the extremes. Pixel y grows downward, so top is the
  // minimum.
  Box GlyphBox(size_t draw) const {
    std::vector<TextVertex> quads;
    AppendTextQuads(graphics->Font(), graphics->Text().recordedText[draw], graphics->Text().recorded[draw], quads);
    Box b;
    for (const TextVertex& v : quads) {
      b.left = std::min(b.left, v.position[0]);
      b.right = std::max(b.right, v.position[0]);
      b.top = std::min(b.top, v.position[1]);
      b.bottom = std::max(b.bottom, v.position[1]);
    }
    return b;
  }

  Platform::ScriptedWindow window;
  std::unique_ptr<GraphicsOnlyCore> engine;
  std::unique_ptr<Scene> scene;
  GraphicsSystem* graphics = nullptr;
  GameObject* object = nullptr;
};

// At 1280 x 768 the screen fraction (0.5, 0.5) is pixel (640, 384). Each label gives nine draws:
// eight outline copies, then the text itself last. Only the origin differs by alignment: half the
// measured width when centred, 0 when left, and always half the height vertically.
TEST_F(FontComponentTest, CentredTextSitsOnItsPositionLeftTextStartsThere) {
  Start();
  const Vec2 size = graphics->Font().MeasureString(u"SCORE 12");
  struct Case {
    int32_t alignment;
    float originX;
  };
  for (const Case c : {Case{FontComponent::kCentered, size.x * 0.5f}, Case{FontComponent::kLeft, 0.0f}}) {
    SCOPED_TRACE(c.alignment);
    // Clears the previous case's label so each update records exactly one label's nine draws.
    scene->DeactivateAll();
    AddText("SCORE 12", {0.5f, 0.5f}, c.alignment);
    graphics->Update(kFrame);
    const auto& draws = graphics->Text().recorded;
    ASSERT_EQ(draws.size(), 9u);
    const TextPlacement& main = draws.back();
    EXPECT_EQ(main.position, (Vec2{640.0f, 384.0f}));
    EXPECT_EQ(main.origin, (Vec2{c.originX, size.y * 0.5f}));
    EXPECT_EQ(main.scale, (Vec2{1.0f, 1.0f}));
    // Always centred vertically on the line; horizontally only when centred.
    const Box box = GlyphBox(8);
    EXPECT_LT(box.top, 384.0f);
    EXPECT_GT(box.bottom, 384.0f);
    if (c.alignment == FontComponent::kCentered) {
      EXPECT_NEAR((box.left + box.right) * 0.5f, 640.0f, 4.0f);
    } else {
      EXPECT_NEAR(box.left, 640.0f, 4.0f);
    }
  }
}

TEST_F(FontComponentTest, TextScalesWithTheWindowWhileTheOutlineStaysTwoPixels) {
  Start(1920, 1080);
  FontComponent& text = AddText("3:00", {0.25f, 0.1f});
  text.Color = {1.0f, 0.8f, 0.0f, 0.5f};
  text.Scale = {2.0f, 1.0f};
  graphics->Update(kFrame);
  const auto& draws = graphics->Text().recorded;
  ASSERT_EQ(draws.size(), 9u);
  const Vec2 p{480.0f, 108.0f};
  // The expected order is the four diagonal corners first, then straight up, down, left and right.
  const Vec2 offsets[8] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}};
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(draws[i].position, p + offsets[i]);
    EXPECT_EQ(draws[i].color, (Vec4{0.0f, 0.0f, 0.0f, 0.5f}));  // the outline follows the text's alpha
    EXPECT_EQ(draws[i].scale, draws[8].scale);
    EXPECT_EQ(draws[i].origin, draws[8].origin);
  }
  // 1.5 times wider and 1.40625 times taller than at 1280 x 768; the text is last, on top.
  EXPECT_EQ(draws[8].position, p);
  EXPECT_FLOAT_EQ(draws[8].scale.x, 2.0f * 1.5f);
  EXPECT_FLOAT_EQ(draws[8].scale.y, 1.40625f);
  EXPECT_EQ(draws[8].color, text.Color);
}

// The owner's rotation of 0.3 reaches all nine draws of A. B (hidden) and C (not alive) add none,
// so the count stays at nine.
TEST_F(FontComponentTest, RotationComesFromTheOwnerAndHiddenTextIsNotDrawn) {
  Start();
  AddText("A", {0.1f, 0.1f});
  Pooled<TransformComponent>::Resolve(object->transform).Rotation = 0.3f;
  FontComponent& hidden = AddText("B", {0.2f, 0.2f});
  hidden.IsVisible = false;
  FontComponent& off = AddText("C", {0.3f, 0.3f});
  off.SetAlive(false);
  graphics->Update(kFrame);
  const auto& draws = graphics->Text().recorded;
  ASSERT_EQ(draws.size(), 9u);
  for (const TextPlacement& d : draws) EXPECT_EQ(d.rotation, 0.3f);
  // All text of the frame goes out in one draw call.
  AddText("D", {0.4f, 0.4f});
  graphics->Update(kFrame);
  // Two drawn labels now give 2 × 9 = 18 placements, yet there is still only one draw call.
  EXPECT_EQ(graphics->Text().recorded.size(), 18u);
  EXPECT_EQ(graphics->lastFrame.drawCalls, 1u);
}

// Shake swaps in the shake scale (1.5, 1.5) and jitters the position within 0.02 of the saved
// place. After the second call, 29 frames (about 0.48 s) all show the shake scale, and two more
// (about 0.52 s in all) end it, putting the saved place and scale back exactly.
TEST_F(FontComponentTest, ShakeJittersAtTheShakeScaleThenRestoresExactly) {
  Start();
  FontComponent& text = AddText("+3", {0.3f, 0.7f});
  text.Scale = {0.75f, 0.5f};
  text.Shake({1.5f, 1.5f}, 0.2f, 0.5f);
  // A second shake while the first runs keeps the first saved place and scale.
  graphics->Update(kFrame);
  text.Shake({1.5f, 1.5f}, 0.2f, 0.5f);
  bool moved = false;
  for (int frame = 0; frame < 29; ++frame) {
    graphics->Update(kFrame);
    EXPECT_EQ(text.Scale, (Vec2{1.5f, 1.5f}));
    // These bounds are checked on every frame, so a single jitter beyond 0.02 on either axis fails
    // the test.
    EXPECT_LE(std::abs(text.Position.x - 0.3f), 0.02f + 1e-6f);
    EXPECT_LE(std::abs(text.Position.y - 0.7f), 0.02f + 1e-6f);
    moved = moved || !(text.Position == Vec2{0.3f, 0.7f});
  }
  EXPECT_TRUE(moved);
  graphics->Update(kFrame);
  graphics->Update(kFrame);
  EXPECT_LT(text.shakeTimer, 0.0f);
  EXPECT_EQ(text.Position, (Vec2{0.3f, 0.7f}));
  EXPECT_EQ(text.Scale, (Vec2{0.75f, 0.5f}));
}

// Each text's owner is moved to the world point under its screen position on the plane z = 0. For
// example, (1.0, 0.75) is the right edge, and three quarters of the way down lies halfway between
// centre and bottom, giving (halfWidth, -0.5 halfHeight).
TEST_F(FontComponentTest, TheOwnerStandsUnderTheText) {
  Start();
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  // The built-in camera at (0, 0, -22) sees the plane z = 0 from -22 tan(pi/8) * 1.77 to
  // +... across and 22 tan(pi/8) up and down.
  const float halfHeight = 22.0f * TarnCamera::kViewScale;
  const float halfWidth = TarnCamera::kReferenceAspect * halfHeight;
  for (const Case& c : {Case{{0.5f, 0.5f}, {0.0f, 0.0f}}, Case{{0.0f, 0.0f}, {-halfWidth, halfHeight}},
                        Case{{1.0f, 0.75f}, {halfWidth, -0.5f * halfHeight}}}) {
    AddText("x", c.screen);
    graphics->Update(kFrame);
    const Vec2 at = Pooled<TransformComponent>::Resolve(object->transform).Translate;
    EXPECT_NEAR(at.x, c.world.x, 1e-4f);
    EXPECT_NEAR(at.y, c.world.y, 1e-4f);
  }
}

// SetText from char widens each byte to one UTF-16 unit, so byte 0xA9 becomes U+00A9, and a null
// pointer gives empty text. CopyFrom takes the text, position and visibility but leaves the colour
// at the target's white.
TEST_F(FontComponentTest, SetTextWidensEachByteAndCopyFromTakesOnlyTextPlaceAndVisibility) {
  Start();
  FontComponent& a = AddText("Ready\xA9", {0.1f, 0.2f});
  EXPECT_EQ(a.Text, u"Ready\u00A9");
  a.SetText(std::string_view("go"));
  EXPECT_EQ(a.Text, u"go");
  a.SetText(static_cast<const char*>(nullptr));
  EXPECT_EQ(a.Text, u"");
  a.SetText("copy me");
  a.IsVisible = false;
  a.Color = {1.0f, 0.0f, 0.0f, 1.0f};
  FontComponent& b = AddText("", {0.0f, 0.0f});
  b.CopyFrom(a);
  EXPECT_EQ(b.Text, u"copy me");
  EXPECT_EQ(b.Position, (Vec2{0.1f, 0.2f}));
  EXPECT_FALSE(b.IsVisible);
  EXPECT_EQ(b.Color, (Vec4{1.0f, 1.0f, 1.0f, 1.0f}));
}

// The text omits FontComponent's Alignment key and the emitter's Emissionrate key. Reading must
// fall back to defaults and still match every following key to the right field. The second object
// checks that nothing past the first object was consumed.
const char* const kSceneWithoutAlignment = R"(
GameObject Score
Tag 0
Component TransformComponent
Scale
x 1
y 1
Translate
x 0
y 0
Rotation 0
ZIndex 0
Component FontComponent
Text Player 1: 0
Color
x 1
y 0.5
z 0
w 1
Position
x 0.25
y 0.1
Scale
x 0.8
y 0.8
IsVisible 1
Component ParticleEmitter
Emitting 1
Parenting 0
Position
x 0
y 0
z 0
Velocity
x 0
y 0
z 0
Emissionperiod 0.5
Animating 0
UseTransform 1
clipname Star
ParticleSizeChange 0
MinparticleAcceleration
x 0
y 0
z 0
MaxparticleAcceleration
x 0
y 0
z 0
MinparticleAnimatespeed 0
MaxparticleAnimatespeed 0
MinminparticleColor
x 1
y 1
z 1
w 1
MaxminparticleColor
x 1
y 1
z 1
w 1
MinmaxparticleColor
x 1
y 1
z 1
w 1
MaxmaxparticleColor
x 1
y 1
z 1
w 0
Minparticlelife 0.5
Maxparticlelife 1
Minparticlesize 0.5
Maxparticlesize 1
MinparticleVelocity
x -1
y -1
z -1
MaxparticleVelocity
x 1
y 1
z 1
MinDegreeChange 0
MaxDegreeChange 90
GameObject Next
Tag 0
Component TransformComponent
Scale
x 1
y 1
Translate
x 3
y 4
Rotation 0
ZIndex 2)";

// Reading fills the missing keys with defaults (left alignment, rate 0). The written text gains
// them in place: Alignment after IsVisible and Emissionrate before Emissionperiod. Reading that
// output and writing it again must give the same bytes.
TEST_F(FontComponentTest, ScenesWithoutTheOptionalKeysReadOnCorrectlyAndWriteThemBack) {
  Start();
  std::istringstream in(kSceneWithoutAlignment);
  Serializer reader(in);
  scene->Read(reader);
  GameObject* score = scene->FindObject("Score");
  ASSERT_NE(score, nullptr);
  const FontComponent& text = score->GetComponent<FontComponent>();
  EXPECT_EQ(text.Text, u"Player 1: 0");
  EXPECT_EQ(text.Color, (Vec4{1.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_EQ(text.Position, (Vec2{0.25f, 0.1f}));
  EXPECT_EQ(text.Scale, (Vec2{0.8f, 0.8f}));
  EXPECT_EQ(text.Alignment, FontComponent::kLeft);
  const ParticleEmitter& emitter = score->GetComponent<ParticleEmitter>();
  EXPECT_TRUE(emitter.Emitting);
  EXPECT_EQ(emitter.Emissionrate, 0);
  EXPECT_EQ(emitter.Emissionperiod, 0.5f);
  EXPECT_EQ(emitter.clipname, "Star");
  EXPECT_EQ(emitter.MaxDegreeChange, 90.0f);
  GameObject* next = scene->FindObject("Next");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Pooled<TransformComponent>::Resolve(next->transform).ZIndex, 2);

  // Written back, the optional keys are there and the scene reads the same again.
  std::ostringstream out;
  Serializer writer(out);
  scene->Write(writer);
  const std::string written = out.str();
  EXPECT_NE(written.find("\nIsVisible 1\nAlignment 0\nComponent ParticleEmitter"), std::string::npos);
  EXPECT_NE(written.find("\nEmissionrate 0\nEmissionperiod 0.5"), std::string::npos);
  scene->DeactivateAll();
  std::istringstream again(written);
  Serializer rereader(again);
  scene->Read(rereader);
  std::ostringstream out2;
  Serializer writer2(out2);
  scene->Write(writer2);
  EXPECT_EQ(out2.str(), written);
}

}  // namespace
}  // namespace TarnEngine
