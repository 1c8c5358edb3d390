#pragma once

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <functional>

// How much longer a piece of work takes on 16 times the input: the
// shortest of a few runs at each size, in this thread's CPU time (the work
// runs on the calling thread), so that a busy machine's pauses do not
// count. Linear work answers about 16, quadratic work about 256; tests
// that check for linear time take a bound well between the two, and an
// input at 1x long enough to be timed.
inline double GrowthAt16x(const std::function<void(std::size_t scale)>& run, int tries = 3) {
  auto cpuSeconds = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
  };
  auto shortest = [&](std::size_t scale) {
    double best = 1e30;
    for (int i = 0; i < tries; ++i) {
      const double start = cpuSeconds();
      run(scale);
      best = std::min(best, cpuSeconds() - start);
    }
    return best;
  };
  const double small = shortest(1);
  return shortest(16) / std::max(small, 1e-9);
}
