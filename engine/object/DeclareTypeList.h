// Expands one layer's type list into what the engine and that layer's code need:
//   - TypeNumber::Name, the number (handles, tables, TARN_COMPONENT_TYPE);
//   - TypeCapacity::Name, the pool capacity (PoolCapacityOf<T>());
//   - TARN_TYPE_LIST_TABLE, a constexpr array of TypeDeclaration for the name table
//     (componentTypeIds.Register) and for compile-time checks of the list.
// A layer's header names its list file and table, then includes this file at global
// scope, e.g.
//   #define TARN_TYPE_LIST_FILE "game/GameTypes.def"
//   #define TARN_TYPE_LIST_TABLE kGameTypes
//   #include "engine/object/DeclareTypeList.h"
// Every layer adds to the same TypeNumber and TypeCapacity namespaces, so a name
// declared twice, in one list or across two, fails to compile.
//
// No include guard: included once per list, after engine/object/TypeNumbers.h (which
// expands the engine's own list through it).

#if !defined(TARN_TYPE_LIST_FILE) || !defined(TARN_TYPE_LIST_TABLE)
#error "define TARN_TYPE_LIST_FILE and TARN_TYPE_LIST_TABLE before including DeclareTypeList.h"
#endif

namespace TarnEngine {

namespace TypeNumber {
enum : int32_t {
#define TARN_TYPE(Name, number, capacity) Name = (number),
#include TARN_TYPE_LIST_FILE
#undef TARN_TYPE
};
}  // namespace TypeNumber

namespace TypeCapacity {
enum : uint32_t {
#define TARN_TYPE(Name, number, capacity) Name = (capacity),
#include TARN_TYPE_LIST_FILE
#undef TARN_TYPE
};
}  // namespace TypeCapacity

inline constexpr TypeDeclaration TARN_TYPE_LIST_TABLE[] = {
#define TARN_TYPE(Name, number, capacity) TypeDeclaration{(number), #Name, (capacity)},
#include TARN_TYPE_LIST_FILE
#undef TARN_TYPE
};

}  // namespace TarnEngine

#undef TARN_TYPE_LIST_FILE
#undef TARN_TYPE_LIST_TABLE
