#pragma once

#include <cstddef>
#include <functional>

// The most heap memory the work held at once beyond what was held when it
// started, as the sanitizer's allocator counts it (freed blocks waiting in
// its quarantine do not count). Only a build with AddressSanitizer can
// tell: elsewhere HeapCounted() is false and the answer 0.
bool HeapCounted();
std::size_t PeakHeapDuring(const std::function<void()>& work);
