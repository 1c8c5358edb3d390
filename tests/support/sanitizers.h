#pragma once

// TRN_ADDRESS_SANITIZER is 1 in a build with AddressSanitizer, from either
// compiler (g++ names it __SANITIZE_ADDRESS__, clang 14 only answers
// __has_feature), else 0.
#if defined(__SANITIZE_ADDRESS__)
#define TRN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRN_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TRN_ADDRESS_SANITIZER
#define TRN_ADDRESS_SANITIZER 0
#endif
