#include "2-foundation/find_from_first_character.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

size_t FindFromFirstCharacter(std::string_view data, std::string_view prefix, size_t from) {
  const size_t n = prefix.size();
  if (from > data.size()) return std::string_view::npos;
  if (n == 0) return from;
  if (data.size() - from < n) return std::string_view::npos;
  const char* const begin = data.data();
  const char* const last = begin + (data.size() - n);  // the last place a match can start
  const char* p = begin + from;
  // A search resumed at a line's end often finds the next line at once.
  size_t k = 0;
  while (k < n && p[k] == prefix[k]) ++k;
  if (k == n) return from;
#if defined(__SSE2__)
  // Sixteen starts at a time against the first three characters (two for a
  // two-character prefix): in a lexicon unit nearly every line begins with
  // the break and the word's first letter, and a call per line costs more
  // than the line. The loads stay below p + 15 + n, inside the data.
  if (n >= 2) {
    const size_t third = n >= 3 ? 2 : 1;
    const __m128i first = _mm_set1_epi8(prefix[0]);
    const __m128i second = _mm_set1_epi8(prefix[1]);
    const __m128i thirdChar = _mm_set1_epi8(prefix[third]);
    for (; p + 15 <= last; p += 16) {
      const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), first);
      const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), second);
      const __m128i c =
          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + third)), thirdChar);
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), c)));
      while (mask != 0) {
        const char* candidate = p + __builtin_ctz(mask);
        size_t m = third + 1;
        while (m < n && candidate[m] == prefix[m]) ++m;
        if (m >= n) return static_cast<size_t>(candidate - begin);
        mask &= mask - 1;
      }
    }
  }
#endif
  while (p <= last) {
    p = static_cast<const char*>(std::memchr(p, prefix[0], static_cast<size_t>(last - p) + 1));
    if (p == nullptr) return std::string_view::npos;
    k = 1;
    while (k < n && p[k] == prefix[k]) ++k;
    if (k == n) return static_cast<size_t>(p - begin);
    ++p;
  }
  return std::string_view::npos;
}
