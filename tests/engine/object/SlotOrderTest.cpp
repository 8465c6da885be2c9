// The virtual operations keep their fixed slot order. A virtual added in the middle (or
// a virtual destructor in a base) would move every later slot.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "engine/object/Component.h"
#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"

namespace TarnEngine {
namespace {

#if defined(__GNUC__) && !defined(_MSC_VER)
// Under the Itanium C++ ABI a pointer to a virtual member function holds
// 1 + (slot x pointer size) in its first word.
template <typename Pmf>
std::ptrdiff_t SlotOf(Pmf pmf) {
  std::ptrdiff_t words[2];
  static_assert(sizeof(pmf) == sizeof(words));
  std::memcpy(words, &pmf, sizeof(words));
  return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(SlotOrderTest, PrimarySide) {
  EXPECT_EQ(SlotOf(&Serializeable::Write), 0);
  EXPECT_EQ(SlotOf(&Serializeable::Read), 1);
  EXPECT_EQ(SlotOf(&Serializeable::Inspect), 2);
  EXPECT_EQ(SlotOf(&Object::Update), 3);
  EXPECT_EQ(SlotOf(&Object::Activate), 4);
  EXPECT_EQ(SlotOf(&Object::Deactivate), 5);
  EXPECT_EQ(SlotOf(&Object::Initialize), 6);
  EXPECT_EQ(SlotOf(&Object::Shutdown), 7);
  EXPECT_EQ(SlotOf(&Component::SetOwner), 8);
  EXPECT_EQ(SlotOf(&Component::CopyFrom), 9);
  EXPECT_EQ(SlotOf(&Component::GetHandle), 10);
  EXPECT_EQ(SlotOf(&Component::GetTypeName), 11);
  EXPECT_EQ(SlotOf(&Component::GetTypeId), 12);
  EXPECT_EQ(SlotOf(&Component::OnCollisionEnter), 13);
  EXPECT_EQ(SlotOf(&Component::OnCollision), 14);
  EXPECT_EQ(SlotOf(&Component::OnCollisionExit), 15);
  EXPECT_EQ(SlotOf(&Component::OnTriggerEnter), 16);
  EXPECT_EQ(SlotOf(&Component::OnTrigger), 17);
  EXPECT_EQ(SlotOf(&Component::OnTriggerExit), 18);
}

TEST(SlotOrderTest, MessengerSide) {
  EXPECT_EQ(SlotOf(&ObjectMessenger::HandleMessage), 0);
  EXPECT_EQ(SlotOf(&ObjectMessenger::SendMessage), 1);
  EXPECT_EQ(SlotOf(&ObjectMessenger::HandleCollisionMessage), 2);
  EXPECT_EQ(SlotOf(&ObjectMessenger::HandleComponentMessage), 3);
  EXPECT_EQ(SlotOf(&ObjectMessenger::SendCollisionMessage), 4);
  EXPECT_EQ(SlotOf(&ObjectMessenger::SendComponentMessage), 5);
}
#endif

}  // namespace
}  // namespace TarnEngine
