#include "2-foundation/slovak_comparatives.h"

#include <string_view>
#include <utility>

namespace {

// Comparatives whose adverb is no form of their own (väčší, väčšmi).
constexpr std::pair<std::string_view, std::string_view> kIrregularSlovakComparativeAdverbs[] = {
    {"v\xE4\xE8\x9A\xED", "v\xE4\xE8\x9Ami"},
    {"men\x9A\xED", "menej"},
    {"\xEF"
     "al\x9A\xED",
     "\xEF"
     "alej"}};

}  // namespace

std::string SlovakComparativeAdverb(const std::string& comparative) {
  for (const auto& [adjective, adverb] : kIrregularSlovakComparativeAdverbs)
    if (comparative == adjective) return std::string(adverb);
  // Every comparative ends in -í ("\xED").
  if (comparative.size() < 3 || comparative.back() != '\xED') return {};
  return comparative.substr(0, comparative.size() - 1) + "ie";
}
