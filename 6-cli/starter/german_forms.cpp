#include "6-cli/starter/german_forms.h"

#include <stdexcept>

#include "6-cli/starter/data_words.h"

namespace {

constexpr std::string_view kSeparablePrefixes[] = {
    "ab",  "an",   "auf",  "aus", "bei",  "dar",  "ein",   "empor", "fest", "fort",   "her", "heim",
    "hin", "los",  "mit",  "nach", "vor", "weg",  "weiter", "zu",   "zur\xFC""ck", "zusammen"};
constexpr std::string_view kInseparablePrefixes[] = {"be", "emp", "ent", "er", "ge", "miss", "ver", "zer"};

bool WordEndsWith(std::string_view word, std::string_view end) { return word.ends_with(end); }

// The stem of an infinitive: "lesen" -> "les", "wandern" -> "wander".
std::string InfinitiveStem(const std::string& infinitive) {
  if (WordEndsWith(infinitive, "eln") || WordEndsWith(infinitive, "ern")) return infinitive.substr(0, infinitive.size() - 1);
  if (WordEndsWith(infinitive, "en")) return infinitive.substr(0, infinitive.size() - 2);
  return {};
}

// A stem in -t or -d (or a consonant and m or n) takes an "e" before
// the endings -st and -t: "arbeitest", "atmet".
bool NeedsLinkingE(std::string_view stem) {
  if (stem.empty()) return false;
  const char last = stem.back();
  if (last == 't' || last == 'd') return true;
  if ((last == 'm' || last == 'n') && stem.size() >= 2) {
    const char before = stem[stem.size() - 2];
    return before != 'l' && before != 'r' && before != 'h' && before != 'm' && before != 'n' &&
           std::string_view("aeiou\xE4\xF6\xFC").find(before) == std::string_view::npos;
  }
  return false;
}

// A stem in s, ß, x or z has "du" forms in -t alone: "du tanzt".
bool EndsInSibilant(std::string_view stem) {
  return !stem.empty() && std::string_view("s\xDFxz").find(stem.back()) != std::string_view::npos;
}

void AddPresentPlural(GermanForms& forms, const std::string& infinitive, const std::string& stem) {
  const std::string link = NeedsLinkingE(stem) ? "e" : "";
  forms.emplace_back(infinitive, "V1p");
  forms.emplace_back(stem + link + "t", "V2p");
  forms.emplace_back(infinitive, "V3p");
}

void AddPast(GermanForms& forms, const std::string& past, bool weak) {
  const std::string plural = weak || WordEndsWith(past, "e") ? past + "n" : past + "en";
  const std::string link = !weak && (EndsInSibilant(past) || WordEndsWith(past, "t") || WordEndsWith(past, "d")) ? "e" : "";
  forms.emplace_back(past, "D1s");
  forms.emplace_back(past + link + "st", "D2s");
  forms.emplace_back(past, "D3s");
  forms.emplace_back(plural, "D1p");
  forms.emplace_back(past + link + "t", "D2p");
  forms.emplace_back(plural, "D3p");
}

GermanForms WeakForms(const std::string& infinitive, bool withGe) {
  const std::string stem = InfinitiveStem(infinitive);
  if (stem.size() < 2) return {};
  const std::string link = NeedsLinkingE(stem) ? "e" : "";
  GermanForms forms{{infinitive, "V0"}};
  forms.emplace_back(stem + "e", "V1s");
  forms.emplace_back(stem + link + (EndsInSibilant(stem) ? "t" : "st"), "V2s");
  forms.emplace_back(stem + link + "t", "V3s");
  AddPresentPlural(forms, infinitive, stem);
  AddPast(forms, stem + link + "te", true);
  const bool noGe = !withGe || WordEndsWith(infinitive, "ieren");
  forms.emplace_back((noGe ? "" : "ge") + stem + link + "t", "Dp");
  return forms;
}

// The command of "du" of a verb whose present turns its stem's e into i or
// ie ("gib", "nimm", "lies", "vergiss", "tritt"): the "du" form without
// -st, or, where that form ends in -t alone ("liest"), without the -t.
// Empty for a verb that keeps the regular command ("fahr", "werde").
std::string ChangedVowelCommand(const std::string& stem, const GermanStrongVerb& verb) {
  std::string command;
  if (verb.present2 == verb.present3 && WordEndsWith(verb.present3, "t")) {
    command = verb.present3.substr(0, verb.present3.size() - 1);
  } else if (WordEndsWith(verb.present2, "st")) {
    command = verb.present2.substr(0, verb.present2.size() - 2);
  }
  if (command.size() < 2 || stem.empty() || command.back() != stem.back()) return {};
  size_t differs = 0;
  while (differs < stem.size() && differs < command.size() && stem[differs] == command[differs]) ++differs;
  const bool eToI =
      differs < stem.size() && differs < command.size() && stem[differs] == 'e' && command[differs] == 'i';
  return eToI ? command : std::string();
}

GermanForms StrongForms(const GermanStrongVerb& verb) {
  const std::string stem = InfinitiveStem(verb.infinitive);
  GermanForms forms{{verb.infinitive, "V0"}};
  forms.emplace_back(stem + "e", "V1s");
  forms.emplace_back(verb.present2, "V2s");
  forms.emplace_back(verb.present3, "V3s");
  // The command is read as a form of "du"; the passes tell it by its
  // missing ending.
  if (const std::string command = ChangedVowelCommand(stem, verb); !command.empty())
    forms.emplace_back(command, "V2s");
  AddPresentPlural(forms, verb.infinitive, stem);
  AddPast(forms, verb.past, WordEndsWith(verb.past, "te"));
  forms.emplace_back(verb.participle, "Dp");
  return forms;
}

// Every form with the prefix before it; the participle of an inseparable
// prefix loses its "ge".
GermanForms Prefixed(const GermanForms& base, const std::string& prefix, bool separable) {
  GermanForms forms;
  for (const auto& [form, tag] : base) {
    std::string prefixed = form;
    if (tag == "Dp" && !separable && prefixed.starts_with("ge")) prefixed.erase(0, 2);
    forms.emplace_back(prefix + prefixed, tag);
  }
  return forms;
}

}  // namespace

std::map<std::string, GermanStrongVerb> ParseGermanStrongVerbs(std::string_view text) {
  std::map<std::string, GermanStrongVerb> verbs;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (words.empty()) continue;
    if (words.size() != 5)
      throw std::runtime_error("strong verbs, line " + std::to_string(lineNo) + ": five words expected");
    GermanStrongVerb verb{std::string(words[0]), std::string(words[1]), std::string(words[2]),
                          std::string(words[3]), std::string(words[4])};
    verbs[verb.infinitive] = verb;
  }
  return verbs;
}

bool IsGermanSeparablePrefix(std::string_view prefix) {
  for (std::string_view known : kSeparablePrefixes)
    if (prefix == known) return true;
  return false;
}

GermanForms GermanVerbForms(const std::string& infinitive, const std::map<std::string, GermanStrongVerb>& strong) {
  if (const auto found = strong.find(infinitive); found != strong.end()) return StrongForms(found->second);
  // The longest prefix whose rest is a strong verb of the table.
  for (size_t length = infinitive.size() > 3 ? infinitive.size() - 3 : 0; length >= 2; --length) {
    const std::string prefix = infinitive.substr(0, length);
    const auto base = strong.find(infinitive.substr(length));
    if (base == strong.end()) continue;
    if (IsGermanSeparablePrefix(prefix)) return Prefixed(StrongForms(base->second), prefix, true);
    for (std::string_view known : kInseparablePrefixes)
      if (prefix == known) return Prefixed(StrongForms(base->second), prefix, false);
  }
  for (std::string_view prefix : kSeparablePrefixes) {
    if (infinitive.size() > prefix.size() + 4 && infinitive.starts_with(prefix)) {
      GermanForms rest = WeakForms(infinitive.substr(prefix.size()), true);
      if (!rest.empty()) return Prefixed(rest, std::string(prefix), true);
    }
  }
  for (std::string_view prefix : kInseparablePrefixes)
    if (infinitive.size() > prefix.size() + 3 && infinitive.starts_with(prefix)) return WeakForms(infinitive, false);
  return WeakForms(infinitive, true);
}

GermanForms GermanNounForms(const std::string& lemma, char gender, const std::vector<std::string>& otherForms) {
  const std::string g(1, gender);
  GermanForms forms{{lemma, "S1" + g + "s"}};
  for (const std::string& form : otherForms) {
    if (form == lemma) continue;
    const bool genitive = form == lemma + "s" || form == lemma + "es";
    // A feminine noun has no genitive in -s: "Frauen" is plural.
    forms.emplace_back(form, (genitive && gender != 'f' ? "S2" : "S1") + g + (genitive && gender != 'f' ? "s" : "p"));
  }
  return forms;
}

GermanForms GermanAdjectiveForms(const std::string& lemma, const std::vector<std::string>& otherForms) {
  GermanForms forms{{lemma, "A0"}};
  for (const std::string& form : otherForms)
    if (form != lemma) forms.emplace_back(form, "A1");
  // Without the spelling dictionary's forms the regular endings stand in
  // ("ung\xFCltiger", "leeren"); one in -e takes them without its own e.
  if (forms.size() == 1 && lemma.size() > 2) {
    const std::string stem = lemma.back() == 'e' ? lemma.substr(0, lemma.size() - 1) : lemma;
    for (const char* ending : {"e", "em", "en", "er", "es"})
      if (stem + ending != lemma) forms.emplace_back(stem + ending, "A1");
  }
  return forms;
}
