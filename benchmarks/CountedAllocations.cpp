/*
 * Starts and stops the count kept by the replaced operator new; without counting both do nothing
 * and report 0.
 */
#include "benchmarks/CountedAllocations.h"

#include "tests/fixtures/CountingAllocator.h"

namespace TarnEngine::Bench {

#if TARN_COUNT_ALLOCATIONS
void StartCountingAllocations() {
  allocations = 0;
  counting = true;
}
size_t StopCountingAllocations() {
  counting = false;
  return allocations.load();
}
#else
void StartCountingAllocations() {}
size_t StopCountingAllocations() { return 0; }
#endif

}  // namespace TarnEngine::Bench
