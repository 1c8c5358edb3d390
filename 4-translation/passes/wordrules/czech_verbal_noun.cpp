#include "4-translation/passes/wordrules/czech_verbal_noun.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/morphology.h"

namespace {

// Calls take(tag, bases) for each reading "entry*tag*bases" the Czech
// lexicon gives `word`, until one answers true; whether one did.
template <typename Take>
bool AnyCzechTaggedReading(const std::string& word, Take take) {
  const int16_t before = GetLexiconMode();
  if (before != 1) RestoreLexicon(1);
  const bool found = AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t last = line.rfind('*');
    if (last == std::string_view::npos || last == 0) return false;
    const size_t previous = line.rfind('*', last - 1);
    if (previous == std::string_view::npos) return false;
    return take(line.substr(previous + 1, last - previous - 1), line.substr(last + 1));
  });
  if (before != 1) RestoreLexicon(before);
  return found;
}

// Whether the Czech lexicon reads `word` as a form whose tag opens with
// `tagFirst` (and, unless 0, ends with `tagLast`) and whose bases hold the
// word itself: a neuter noun "S..n", an adjective "A".
bool KnownCzechBase(const std::string& word, char tagFirst, char tagLast) {
  return AnyCzechTaggedReading(word, [&](std::string_view tag, std::string_view bases) {
    return !tag.empty() && tag.front() == tagFirst && (tagLast == 0 || tag.back() == tagLast) &&
           NamesBase(bases, word);
  });
}

// The Czech verbal nouns an infinitive may have by the regular patterns
// ("porovnat": porovnání, "spustit": spuštění, "otevřít": otevření), the
// likelier first; the passive participle is the same with "-ý" for "-í".
std::vector<std::string> CzechVerbalNounShapes(std::string_view infinitive) {
  const std::string verb(infinitive);
  std::vector<std::string> tries;
  auto stem = [&](size_t cut) { return verb.substr(0, verb.size() - cut); };
  if (verb.ends_with("ovat")) {
    tries.push_back(stem(4) + "ov\xE1n\xED");
  } else if (verb.ends_with("nout")) {
    tries.push_back(stem(4) + "nut\xED");
  } else if (verb.ends_with("naj\xEDt")) {
    // najít: nalezení, nalezený.
    tries.push_back(stem(5) + "nalezen\xED");
  } else if (verb.ends_with("\xE8\xEDst")) {
    // číst: čtení, načíst: načtení.
    tries.push_back(stem(4) + "\xE8ten\xED");
  } else if (verb.ends_with("at") || verb.ends_with("\xE1t")) {
    tries.push_back(stem(2) + "\xE1n\xED");
    tries.push_back(stem(2) + "an\xED");
  } else if (verb.ends_with("\xEDt") || verb.ends_with("\xFDt")) {
    // najít: najití, použít: použití, skrýt: skrytí; otevřít: otevření.
    tries.push_back(stem(2) + (verb.ends_with("\xFDt") ? "yt\xED" : "it\xED"));
    tries.push_back(stem(2) + "en\xED");
  } else if (verb.ends_with("it") || verb.ends_with("et") || verb.ends_with("\xECt")) {
    const std::string base = stem(2);
    tries.push_back(base + (verb.ends_with("\xECt") ? "\xECn\xED" : "en\xED"));
    tries.push_back(base + "\xECn\xED");
    // The stem's last consonant softens: vrátit: vrácení, spustit: spuštění.
    static const std::pair<std::string_view, std::string_view> kSoftened[] = {
        {"st", "\x9At\xEC"}, {"t", "c"}, {"d", "z"}, {"s", "\x9A"}, {"z", "\x9E"}};
    for (const auto& [hard, soft] : kSoftened) {
      if (!base.ends_with(hard)) continue;
      tries.push_back(base.substr(0, base.size() - hard.size()) + std::string(soft) + "en\xED");
      break;
    }
  }
  return tries;
}

}  // namespace

// The Czech verbal noun of an infinitive ("porovnat": porovnání, "spustit":
// spuštění), taken only where the Czech lexicon holds it as a neuter noun;
// empty otherwise.
std::string CzechVerbalNoun(std::string_view infinitive) {
  for (const std::string& noun : CzechVerbalNounShapes(infinitive))
    if (KnownCzechBase(noun, 'S', 'n')) return noun;
  return {};
}

// The Czech passive participle of an infinitive as an adjective
// ("odstranit": odstraněný, "poškodit": poškozený), taken only where the
// Czech lexicon holds it as one; empty otherwise.
std::string CzechPassiveAdjective(std::string_view infinitive) {
  for (std::string shape : CzechVerbalNounShapes(infinitive)) {
    // The participle shortens the noun's long a: podporování, podporovaný.
    constexpr std::string_view kLongNoun = "\xE1n\xED";
    if (shape.ends_with(kLongNoun)) shape.replace(shape.size() - kLongNoun.size(), 1, "a");
    shape.back() = '\xFD';
    if (KnownCzechBase(shape, 'A', 0)) return shape;
  }
  return {};
}

std::string CzechPresentActiveAdjective(std::string_view infinitive) {
  // Infinitive endings with the participle endings their stem may take,
  // the likelier first; "-ovat" before "-at".
  struct ParticipleShape {
    std::string_view ending;
    std::string_view shapes[2];
  };
  static const ParticipleShape kShapes[] = {
      {"ovat", {"uj\xED\x63\xED", {}}},           {"at", {"aj\xED\x63\xED", {}}},
      {"\xE1t", {"aj\xED\x63\xED", {}}},          {"\xECt", {"\xECj\xED\x63\xED", "\xED\x63\xED"}},
      {"et", {"ej\xED\x63\xED", "\xED\x63\xED"}}, {"it", {"\xED\x63\xED", {}}},
  };
  for (const ParticipleShape& shape : kShapes) {
    if (!infinitive.ends_with(shape.ending)) continue;
    const std::string stem(infinitive.substr(0, infinitive.size() - shape.ending.size()));
    for (std::string_view tail : shape.shapes)
      if (!tail.empty() && KnownCzechBase(stem + std::string(tail), 'A', 0)) return stem + std::string(tail);
    return {};
  }
  return {};
}

std::string CzechVerbLemma(const std::string& form) {
  std::string lemma;
  AnyCzechTaggedReading(form, [&lemma](std::string_view tag, std::string_view bases) {
    if (!tag.starts_with('V')) return false;
    lemma = std::string(bases.substr(0, bases.find(',')));
    return true;
  });
  return lemma;
}

std::string CzechVerbSense::With(const std::string& form) const {
  if (form.empty()) return {};
  return before + form + after;
}

CzechVerbSense SplitCzechVerbSense(std::string_view sense) {
  CzechVerbSense split;
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < sense.size()) {
    const size_t end = std::min(sense.find(' ', pos), sense.size());
    const std::string_view word = sense.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty() || word.front() == '(' || word == "se" || word == "si") continue;
    words.emplace_back(word);
  }
  size_t verbAt = words.size();
  for (size_t k = 0; k < words.size() && verbAt == words.size(); ++k) {
    const std::string lemma = CzechVerbLemma(words[k]);
    // Only the first word may be a form; a later one must be the
    // infinitive itself, not a noun spelt like a verb's form.
    if (!lemma.empty() && (k == 0 || lemma == words[k])) {
      split.verb = lemma;
      verbAt = k;
    }
  }
  if (split.verb.empty()) return split;
  for (size_t k = 0; k < verbAt; ++k) split.before += words[k] + ' ';
  for (size_t k = verbAt + 1; k < words.size(); ++k) split.after += ' ' + words[k];
  return split;
}
