#include <gtest/gtest.h>

#include "tests/engine/object/ObjectTestTypes.h"

namespace TarnEngine::Testing {
namespace {

TEST(GameObjectTest, NewObjectHasItsTransformFirst) {
  ObjectWorld world;
  GameObject& object = world.NewObject("Player1");
  ASSERT_EQ(object.components.size(), 1u);
  EXPECT_EQ(object.components[0], object.transform);
  EXPECT_EQ(object.transform.typeId, 1u);
  TestTransform& transform = Pooled<TestTransform>::Resolve(object.transform);
  EXPECT_EQ(transform.owner, &object);
  EXPECT_EQ(transform.name, "Transform");
  EXPECT_EQ(&object.GetComponent<TestTransform>(), &transform);
}

}  // namespace
}  // namespace TarnEngine::Testing
