#pragma once
// A component's fields, declared once.
//
// [SECTION] Entries        - Key, Value, State, Shared, Custom and their marks
// [SECTION] Field lists    - FieldList, WriteFields / ReadFields / ResetFields / CopyFields
// [SECTION] FieldComponent - Write, Read, Activate and CopyFrom driven by the list
//
// A component class lists its fields once, in the order its keys appear in the scene
// text, and that one list writes them, reads them, resets them when a pool slot is
// handed out again and copies them for CopyFrom. Lamp stands for a type named in
// TypeNumber; a behaviour derives from FieldComponent<Lamp, LogicComponent>:
//
//   class Lamp : public FieldComponent<Lamp> {
//    public:
//     TARN_COMPONENT_TYPE(Lamp)
//
//     float Brightness = 0.8f;
//     Vec4 Tint{1.0f, 1.0f, 1.0f, 1.0f};
//     std::string Sound = "Hum";
//     int32_t flickers = 0;
//
//     static constexpr auto Fields() {
//       using T = Lamp;
//       return FieldList(Key("Brightness", &T::Brightness),    // "Brightness 0.8"
//                        Key("Tint", &T::Tint).NotCopied(),   // written and read; CopyFrom leaves it
//                        Key("Sound", &T::Sound),
//                        State(&T::flickers));               // run-time state: reset only
//     }
//   };
//
// The value kind follows the member's type: float, int32_t, uint16_t, bool, std::string,
// std::u16string (wide), Vec2, Vec3 and Vec4 go through the Serializer's writer and
// reader of that kind, so the text, and each kind's reading rule (a keyed Vec2, an
// unkeyed Vec3), are exactly those of the hand-written calls.
//
// What each entry takes part in:
//
//   entry                       Write/Read  CopyFrom  reset on Activate
//   Key("K", &T::m)             yes         yes       yes
//   Value(&T::m)                -           yes       yes
//   State(&T::m)                -           -         yes
//   Shared("K", &variable)      yes         -         -    (a process-wide setting)
//   Custom<T>("K", write, read) yes         -         -    (a key with its own rule)
//
// .NotCopied(), .NotReset() and .KeptBySoftReset() take one operation away from a member
// entry. A reset sets the value a default-constructed T holds (FieldDefaults<T>), or the
// one given with .ResetTo(v). Lists are constexpr: nothing is stored per object, and the
// reset and copy of a scalar field are plain assignments.
//
// FieldComponent<T, Base> supplies Write, Read, Activate and CopyFrom from T::Fields(). A
// type with more to do overrides the slot and calls FieldComponent's first (a Read that
// refreshes a lookup after the keys, an Activate that also sets the name).
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Vectors.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

// [SECTION] Entries

namespace FieldMark {
inline constexpr uint32_t kText = 1u << 0;
inline constexpr uint32_t kCopied = 1u << 1;
inline constexpr uint32_t kReset = 1u << 2;
// A soft reset (a type's own restart, such as ParticleEmitter::Reset) resets these.
inline constexpr uint32_t kSoftReset = 1u << 3;
}  // namespace FieldMark

enum class ResetScope {
  // Everything Activate resets.
  kFull,
  // The same, except the fields marked KeptBySoftReset().
  kSoft,
};

namespace detail {

// A member type without a text form: it can only be a Value or a State entry.
struct NoTextKind {};

// The Serializer's writer and reader of a member type's text form.
template <typename M>
constexpr auto TextKind() {
  if constexpr (std::is_same_v<M, float>) return std::pair(&WriteFloat, &ReadFloat);
  else if constexpr (std::is_same_v<M, int32_t>) return std::pair(&WriteInt, &ReadInt);
  else if constexpr (std::is_same_v<M, uint16_t>) return std::pair(&WriteU16, &ReadU16);
  else if constexpr (std::is_same_v<M, bool>) return std::pair(&WriteBool, &ReadBool);
  else if constexpr (std::is_same_v<M, std::string>) return std::pair(&WriteString, &ReadString);
  else if constexpr (std::is_same_v<M, std::u16string>) return std::pair(&WriteWideString, &ReadWideString);
  else if constexpr (std::is_same_v<M, Vec2>) return std::pair(&WriteVec2, &ReadVec2);
  else if constexpr (std::is_same_v<M, Vec3>) return std::pair(&WriteVec3, &ReadVec3);
  else if constexpr (std::is_same_v<M, Vec4>) return std::pair(&WriteVec4, &ReadVec4);
  else return NoTextKind{};
}

}  // namespace detail

// The member types that have a text form.
template <typename M>
inline constexpr bool kHasTextKind = !std::is_same_v<decltype(detail::TextKind<M>()), detail::NoTextKind>;

namespace detail {

// An explicit reset value lives in a constexpr list: strings are given as views, and a
// member type that cannot be a constant takes its reset from FieldDefaults only.
struct NoResetValue {};
template <typename M>
struct ResetValueOf {
  using Type = std::conditional_t<std::is_trivially_destructible_v<M>, M, NoResetValue>;
};
template <>
struct ResetValueOf<std::string> {
  using Type = std::string_view;
};
template <>
struct ResetValueOf<std::u16string> {
  using Type = std::u16string_view;
};

}  // namespace detail

// A member of the component or of one of its bases.
template <typename Owner, typename M>
struct MemberField {
  using ResetValue = typename detail::ResetValueOf<M>::Type;

  std::string_view key;
  M Owner::*member;
  uint32_t marks;
  ResetValue resetValue{};
  bool hasResetValue = false;

  constexpr MemberField NotCopied() const { return Without(FieldMark::kCopied); }
  constexpr MemberField NotReset() const { return Without(FieldMark::kReset | FieldMark::kSoftReset); }
  constexpr MemberField KeptBySoftReset() const { return Without(FieldMark::kSoftReset); }
  constexpr MemberField ResetTo(ResetValue value) const {
    static_assert(!std::is_same_v<ResetValue, detail::NoResetValue>, "this member type takes no explicit reset value");
    MemberField field = *this;
    field.resetValue = value;
    field.hasResetValue = true;
    return field;
  }

 private:
  constexpr MemberField Without(uint32_t mark) const {
    MemberField field = *this;
    field.marks &= ~mark;
    return field;
  }
};

// A process-wide value written into every block of a type (physics' gravity and wind).
template <typename V>
struct SharedField {
  std::string_view key;
  V* variable;
};

// A key with its own writer and reader.
template <typename Owner>
struct CustomField {
  using Writer = void (*)(Serializer& s, std::string_view key, const Owner& object);
  using Reader = void (*)(Serializer& s, std::string_view key, Owner& object);
  std::string_view key;
  Writer write;
  Reader read;
};

// A serialized field: written, read, copied and reset.
template <typename Owner, typename M>
constexpr MemberField<Owner, M> Key(std::string_view key, M Owner::*member) {
  static_assert(kHasTextKind<M>,
                "a keyed field is float, int32_t, uint16_t, bool, std::string, std::u16string, Vec2, Vec3 or Vec4");
  return {key, member, FieldMark::kText | FieldMark::kCopied | FieldMark::kReset | FieldMark::kSoftReset};
}

// A field outside the text that CopyFrom copies all the same; reset on Activate.
template <typename Owner, typename M>
constexpr MemberField<Owner, M> Value(M Owner::*member) {
  return {{}, member, FieldMark::kCopied | FieldMark::kReset | FieldMark::kSoftReset};
}

// Run-time state: only reset, so that a reused slot starts clean.
template <typename Owner, typename M>
constexpr MemberField<Owner, M> State(M Owner::*member) {
  return {{}, member, FieldMark::kReset | FieldMark::kSoftReset};
}

template <typename V>
constexpr SharedField<V> Shared(std::string_view key, V* variable) {
  static_assert(kHasTextKind<V>, "a shared field has one of the keyed kinds");
  return {key, variable};
}

// Custom<T>("Key", write, read): captureless lambdas serve as the two functions.
template <typename Owner>
constexpr CustomField<Owner> Custom(std::string_view key, typename CustomField<Owner>::Writer write,
                                    typename CustomField<Owner>::Reader read) {
  return {key, write, read};
}

// [SECTION] Field lists

template <typename... Entries>
struct FieldSet {
  std::tuple<Entries...> entries;

  template <typename F>
  constexpr void ForEach(F&& f) const {
    std::apply([&](const auto&... entry) { (f(entry), ...); }, entries);
  }
};

namespace detail {
template <typename Entry>
constexpr std::tuple<Entry> AsTuple(const Entry& entry) {
  return std::tuple<Entry>(entry);
}
template <typename... Entries>
constexpr std::tuple<Entries...> AsTuple(const FieldSet<Entries...>& list) {
  return list.entries;
}
template <typename... Entries>
constexpr FieldSet<Entries...> FromTuple(const std::tuple<Entries...>& entries) {
  return FieldSet<Entries...>{entries};
}
}  // namespace detail

// The entries in key order. An argument may itself be a list (the keys a base class
// shares with its subclasses), whose entries then stand in its place.
template <typename... Parts>
constexpr auto FieldList(const Parts&... parts) {
  return detail::FromTuple(std::tuple_cat(detail::AsTuple(parts)...));
}

// A default-constructed T that nothing writes to: where resets take their values. It is
// built on first use, the way a pool builds its slots, and allocates no more than they do.
template <typename T>
const T& FieldDefaults() {
  static const T defaults{};
  return defaults;
}

namespace detail {

// Each entry's part in the four operations; an entry without a part does nothing.
template <typename T, typename Owner, typename M>
void WriteEntry(Serializer& s, const T& object, const MemberField<Owner, M>& field) {
  if constexpr (kHasTextKind<M>) {
    if (field.marks & FieldMark::kText) TextKind<M>().first(s, field.key, object.*field.member);
  }
}
template <typename T, typename V>
void WriteEntry(Serializer& s, const T&, const SharedField<V>& field) {
  TextKind<V>().first(s, field.key, *field.variable);
}
template <typename T>
void WriteEntry(Serializer& s, const T& object, const CustomField<T>& field) {
  field.write(s, field.key, object);
}

template <typename T, typename Owner, typename M>
void ReadEntry(Serializer& s, T& object, const MemberField<Owner, M>& field) {
  if constexpr (kHasTextKind<M>) {
    if (field.marks & FieldMark::kText) TextKind<M>().second(s, field.key, object.*field.member);
  }
}
template <typename T, typename V>
void ReadEntry(Serializer& s, T&, const SharedField<V>& field) {
  TextKind<V>().second(s, field.key, *field.variable);
}
template <typename T>
void ReadEntry(Serializer& s, T& object, const CustomField<T>& field) {
  field.read(s, field.key, object);
}

template <typename T, typename Owner, typename M>
void ResetEntry(T& object, const MemberField<Owner, M>& field, uint32_t mark) {
  if (!(field.marks & mark)) return;
  if constexpr (!std::is_same_v<typename MemberField<Owner, M>::ResetValue, NoResetValue>) {
    if (field.hasResetValue) {
      object.*field.member = field.resetValue;
      return;
    }
  }
  object.*field.member = FieldDefaults<T>().*field.member;
}
template <typename T, typename Entry>
void ResetEntry(T&, const Entry&, uint32_t) {}

template <typename T, typename Owner, typename M>
void CopyEntry(T& to, const T& from, const MemberField<Owner, M>& field) {
  if (field.marks & FieldMark::kCopied) to.*field.member = from.*field.member;
}
template <typename T, typename Entry>
void CopyEntry(T&, const T&, const Entry&) {}

}  // namespace detail

// The keyed entries of T::Fields(), in list order.
template <typename T>
void WriteFields(Serializer& s, const T& object) {
  static constexpr auto kFields = T::Fields();
  kFields.ForEach([&](const auto& field) { detail::WriteEntry(s, object, field); });
}

template <typename T>
void ReadFields(Serializer& s, T& object) {
  static constexpr auto kFields = T::Fields();
  kFields.ForEach([&](const auto& field) { detail::ReadEntry(s, object, field); });
}

// Every member entry that the scope resets, back to its default.
template <typename T>
void ResetFields(T& object, ResetScope scope = ResetScope::kFull) {
  static constexpr auto kFields = T::Fields();
  const uint32_t mark = scope == ResetScope::kFull ? FieldMark::kReset : FieldMark::kSoftReset;
  kFields.ForEach([&](const auto& field) { detail::ResetEntry(object, field, mark); });
}

// Every member entry that CopyFrom copies.
template <typename T>
void CopyFields(T& to, const T& from) {
  static constexpr auto kFields = T::Fields();
  kFields.ForEach([&](const auto& field) { detail::CopyEntry(to, from, field); });
}

// [SECTION] FieldComponent

template <typename Derived, typename Base = Component>
class FieldComponent : public Base {
 public:
  // The component header, then the keys.
  void Write(Serializer& serializer) override {
    Base::Write(serializer);
    WriteFields(serializer, Self());
  }
  void Read(Serializer& serializer) override {
    Base::Read(serializer);
    ReadFields(serializer, Self());
  }
  // Alive, and every listed field at its default: nothing of a slot's previous occupant
  // carries over.
  void Activate() override {
    Base::Activate();
    ResetFields(Self());
  }
  // Only from a component of the same type number; from any other it copies nothing.
  void CopyFrom(const Component& other) override {
    if (other.GetTypeId() != Derived::kTypeId) return;
    // One class per type number: a stand-in registered under a real type's number is
    // not that type.
    assert(typeid(other) == typeid(Derived));
    CopyFields(Self(), static_cast<const Derived&>(other));
  }

 protected:
  FieldComponent() = default;
  FieldComponent(const FieldComponent&) = default;
  FieldComponent& operator=(const FieldComponent&) = default;
  ~FieldComponent() = default;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace TarnEngine
