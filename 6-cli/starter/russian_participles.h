#pragma once

#include <string>
#include <vector>

// Participles: a Russian participle no dictionary translates takes the
// Czech participle of its verb's Czech sense ("установленный" of
// "установить" "nainstalovat": "nainstalovaný"; "указывающий" of
// "указывать" "ukazovat": "ukazující"). All text UTF-8.

enum class ParticipleVoice { kPassive, kActive };

struct RussianParticipleVerbs {
  ParticipleVoice voice = ParticipleVoice::kPassive;
  std::vector<std::string> verbs;  // the likelier first
};

// The verbs a Russian participle (its long masculine form, as dictionaries
// list it) may come from, and its voice; no verbs for a word of another
// ending.
RussianParticipleVerbs RussianVerbsOfParticiple(const std::string& participle);

// The Czech participles (long adjective forms) an infinitive may give in a
// voice, the likelier first; none for a word that is no infinitive.
std::vector<std::string> CzechParticiples(const std::string& infinitive, ParticipleVoice voice);
