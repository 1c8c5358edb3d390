#pragma once

#include <cstdint>
#include <string_view>

// The ending of a possessive adjective in "ův" or "in" for the number,
// gender and case bits of its agreement. mladyForm is the form that the
// model adjective "mladý" took for the same features (it tells the plural
// nominative of "in" words apart). An empty result keeps the old ending.
std::string_view PossessiveEnding(std::string_view oldEnding, uint32_t number, uint32_t gender,
                                  uint32_t caseBits, std::string_view mladyForm);
