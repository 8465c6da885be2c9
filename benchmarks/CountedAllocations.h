#pragma once
// Heap allocations counted across a stretch of benchmark code. The benchmark binary's
// global operator new is replaced once (CountedAllocations.cpp); every benchmark that
// checks for allocations asks through these two calls. Under AddressSanitizer nothing
// is replaced and the count stays 0.
#include <cstddef>

namespace TarnEngine::Bench {

void StartCountingAllocations();
// The allocations since the matching start.
size_t StopCountingAllocations();

}  // namespace TarnEngine::Bench
