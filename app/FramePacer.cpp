#include "app/FramePacer.h"

#include "platform/Window.h"

namespace TarnEngine {

namespace {
// Sleep granularity on a desktop kernel is about a millisecond; spin the last stretch.
constexpr double kSpinSeconds = 0.002;
}  // namespace

FramePacer::FramePacer(Platform::Window& window, double hz) : window_(window) {
  period_ = static_cast<uint64_t>(static_cast<double>(window_.PerformanceFrequency()) / hz);
}

void FramePacer::Wait() {
  const uint64_t frequency = window_.PerformanceFrequency();
  uint64_t now = window_.PerformanceCounter();
  if (!started_) {
    started_ = true;
    next_ = now + period_;
    return;
  }
  if (now < next_) {
    const uint64_t spin = static_cast<uint64_t>(kSpinSeconds * static_cast<double>(frequency));
    const uint64_t remaining = next_ - now;
    if (remaining > spin) {
      window_.Sleep(static_cast<uint32_t>((remaining - spin) * 1000 / frequency));
    }
    while ((now = window_.PerformanceCounter()) < next_) {
    }
  }
  // Keep a steady cadence, but after a long stall (loading, a debugger) start afresh
  // instead of rushing frames to catch up.
  next_ += period_;
  if (now > next_) next_ = now + period_;
}

}  // namespace TarnEngine
