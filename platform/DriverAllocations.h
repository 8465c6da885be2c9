#pragma once
// Graphics drivers (Mesa's EGL/GLX loaders and DRI modules) keep allocations for the
// life of the process and unload their modules at exit, so LeakSanitizer reports them
// against an unknown module where no suppression can name them. Allocations made while
// this guard lives are the driver's, not the engine's, and are left out of the check.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define TARN_IGNORE_DRIVER_ALLOCATIONS() ::__lsan::ScopedDisabler tarnDriverAllocationsGuard
#else
#define TARN_IGNORE_DRIVER_ALLOCATIONS() \
  do {                                   \
  } while (false)
#endif
