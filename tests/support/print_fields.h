#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>
#include <type_traits>

// A parameterised case's fields printed readably when one of its tests
// fails ({"was", 'v', "be"}), where gtest would print a struct's bytes.
// Beside the case's struct, in its namespace:
//   TRN_PRINT_FIELDS(BaseCase, 3)
// The count is the struct's number of fields; a wrong one does not build.

namespace print_fields_detail {

template <class Field>
void PrintField(const Field& field, std::ostream* out) {
  if constexpr (std::is_convertible_v<const Field&, const char*>) {
    // gtest prints a character pointer with its address; the text is what
    // tells cases apart.
    const char* text = field;
    if (text == nullptr) {
      *out << "nullptr";
    } else {
      testing::internal::UniversalTersePrint(std::string_view(text), out);
    }
  } else {
    testing::internal::UniversalTersePrint(field, out);
  }
}

template <class... Fields>
void PrintAll(std::ostream* out, const Fields&... fields) {
  *out << '{';
  std::size_t index = 0;
  ((*out << (index++ == 0 ? "" : ", "), PrintField(fields, out)), ...);
  *out << '}';
}

}  // namespace print_fields_detail

template <std::size_t Count, class Case>
void PrintFields(const Case& c, std::ostream* out) {
  using print_fields_detail::PrintAll;
  static_assert(Count >= 1 && Count <= 10, "PrintFields takes structs of 1 to 10 fields");
  if constexpr (Count == 1) {
    const auto& [a] = c;
    PrintAll(out, a);
  } else if constexpr (Count == 2) {
    const auto& [a, b] = c;
    PrintAll(out, a, b);
  } else if constexpr (Count == 3) {
    const auto& [a, b, d] = c;
    PrintAll(out, a, b, d);
  } else if constexpr (Count == 4) {
    const auto& [a, b, d, e] = c;
    PrintAll(out, a, b, d, e);
  } else if constexpr (Count == 5) {
    const auto& [a, b, d, e, f] = c;
    PrintAll(out, a, b, d, e, f);
  } else if constexpr (Count == 6) {
    const auto& [a, b, d, e, f, g] = c;
    PrintAll(out, a, b, d, e, f, g);
  } else if constexpr (Count == 7) {
    const auto& [a, b, d, e, f, g, h] = c;
    PrintAll(out, a, b, d, e, f, g, h);
  } else if constexpr (Count == 8) {
    const auto& [a, b, d, e, f, g, h, i] = c;
    PrintAll(out, a, b, d, e, f, g, h, i);
  } else if constexpr (Count == 9) {
    const auto& [a, b, d, e, f, g, h, i, j] = c;
    PrintAll(out, a, b, d, e, f, g, h, i, j);
  } else {
    const auto& [a, b, d, e, f, g, h, i, j, k] = c;
    PrintAll(out, a, b, d, e, f, g, h, i, j, k);
  }
}

#define TRN_PRINT_FIELDS(Case, count)                                            \
  [[maybe_unused]] inline void PrintTo(const Case& value, std::ostream* out) { \
    PrintFields<count>(value, out);                                              \
  }
