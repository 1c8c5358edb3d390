// English -ing words: a gerund (noun), a continuous verb group with a form
// of "be" (tense and negation written into the classes, "be" and "not"
// blanked so that the synthesis builds the verb form from the -ing word),
// or a genitive note for a bare -ing word near the end of a sentence.
#include <algorithm>
#include <set>
#include <vector>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/target_handover.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/english/verb_groups.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_functions.h"
#include "4-translation/phrase/synthesis/target_variant.h"
#include "4-translation/phrase/text_item.h"

namespace {

const char* const kBring[] = {"bring", nullptr};
const char* const kAuxiliaries[] = {"are", "has", "have", "is", "was", "were", "will", nullptr};

// Four letters ("sing", "king", "ring") are too few for an -ing form.
bool IngWord(const std::string& word) {
  return word.find(' ') == std::string::npos && word.size() >= 5 && english::EndsWith(word, "ing");
}

bool IsBring(const std::string& word) { return IsInSortedList(word, kBring) != 0; }

// How surely a dictionary entry is a verb: 0 a verb by its class or, with
// no class, by its Czech infinitive ending ("-t", "-ci", then "se"/"si");
// 1 no class and no such ending; 2 a noun or adjective only; 3 no
// translation.
int VerbRank(const s_EntryLookup& entry) {
  // An entry without a translation (the auxiliary "do") cannot carry the verb.
  if (english::TrimBoth(entry.target).empty()) return 3;
  const std::string classes = english::TrimRightCopy(entry.clen);
  if (english::Contains(classes, "C")) return 0;
  if (english::Contains(classes, "A") || english::Contains(classes, "B")) return 2;
  std::string verb = english::TrimRightCopy(entry.target);
  if (english::EndsWith(verb, " se") || english::EndsWith(verb, " si")) verb.resize(verb.size() - 3);
  const size_t blank = verb.find(' ');
  if (blank != std::string::npos) verb.resize(blank);
  return english::EndsWith(verb, "t") || english::EndsWith(verb, "ci") ? 0 : 1;
}

const char* const kSubjectPronouns[] = {"he", "i", "it", "she", "they", "we", "you", nullptr};
// Prepositions after which an -ing word is a gerund ("before writing the
// file"): Czech puts its object in the genitive ("před zápisem souboru")
// however long the sentence runs on.
const char* const kGerundPrepositions[] = {"about", "after", "before", "by",   "for",   "from",    "in",
                                           "of",    "on",    "upon",   "when", "while", "without", nullptr};
// Those after which a present participle becomes the verbal noun.
const char* const kParticipleNounPrepositions[] = {"after", "before",  "for",  "when",
                                                   "while", "without", nullptr};
const char* const kGerundObjectDeterminers[] = {"a",    "an",    "any",  "every", "her",   "his",
                                                "its",  "my",    "our",  "the",   "their", "these",
                                                "this", "those", "your", nullptr};
const char* const kBeForms[] = {"am", "are", "be", "been", "is", "was", "were", nullptr};

}  // namespace

// The parse note's base form; without parser readings the word's own: the
// forms of "be" give "be", "not" itself, other words their first lemma.
std::string ParseBaseForm(const CPhrase& phrase) {
  if (!phrase.parseInfo.text2.empty() || !phrase.parseInfo.tags.empty()) return phrase.parseInfo.text2;
  const std::string word = english::Word(phrase);
  if (word.empty()) return {};
  if (IsInSortedList(word, kBeForms)) return "be";
  if (word == "not") return word;
  // The lemma the -ing was added to (read, make, run) before any other
  // ("readings" is a lemma of "reading" too).
  for (int k = 1; k < CPhrase::kCodeCount; ++k) {
    std::string lemma = phrase.codes[k];
    MakeLowerCase(lemma);
    std::string stem = lemma;
    if (english::EndsWith(stem, "e")) stem.pop_back();
    if (english::EndsWith(word, "ing") && stem.size() >= 2 && word.size() > stem.size() + 2 &&
        word.size() - stem.size() <= 4 && word.compare(0, stem.size(), stem) == 0)
      return lemma;
  }
  for (int k = 1; k < CPhrase::kCodeCount; ++k) {
    std::string lemma = phrase.codes[k];
    MakeLowerCase(lemma);
    if (!lemma.empty() && lemma != word && !english::EndsWith(lemma, "ing")) return lemma;
  }
  return {};
}

namespace {

struct GroupMarks {
  const char* group;
  const char* marks;
};

// The auxiliary group before the -ing word and the marks it gives.
constexpr GroupMarks kGroupMarks[] = {
    {"is", "\xFD"},          {"is not", "\xFD"},      {"are", "\xFD"},        {"are not", "\xFD"},
    {"am", "\xFD"},          {"am not", "\xFD"},       {"was", "#"},           {"were", "#"},
    {"has", "#"},            {"have", "#"},            {"was not", "#\x9D"},   {"were not", "#\x9D"},
    {"has not", "#\x9D"},    {"have not", "#\x9D"},    {"will", "\xEC"},       {"will not", "\xEC\x9D"},
};

// An entry that translates as a verb: marked so, or with no class and a
// Czech or Slovak infinitive as its first word.
// A Czech infinitive of the lexicon; without a Czech target (Slovak, the
// reverse direction) the ending says it.
bool IsInfinitive(std::string_view word) {
  if (!g_bSlovakTarget && !g_bReverseDirection) return IsCzechInfinitive(word);
  for (std::string_view ending : {"t", "ct", "ci", "\x9D"})
    if (word.size() > ending.size() + 1 && word.substr(word.size() - ending.size()) == ending) return true;
  return false;
}

class VerbGroups {
 public:
  explicit VerbGroups(CPhraseArray& phrases) : p_(phrases), n_(phrases.GetSize()) {}

  int Run() {
    bool firstExamination = true;
    for (int i = 0; i < n_; ++i) {
      const std::string word = english::Word(p_.GetAt(i));
      if (UsingAsMeans(i, word)) {
        firstExamination = false;
        continue;
      }
      GenitiveNote(i, word);
      if (i == 0) {
        if (n_ > 1 && IngWord(word)) {
          firstExamination = false;
          NounUnlessNounFollows(i);
        }
      } else if (i == 1) {
        if (english::HasVariants(p_, i) && IngWord(word)) {
          firstExamination = false;
          NounUnlessNounFollows(i);
        }
      } else if (english::HasVariants(p_, i)) {
        // A dictionary unit opened by the -ing form ("going home") joins the
        // group only where the parser reads it so.
        const bool ingUnit = !IngWord(word) && IngWord(word.substr(0, word.find(' '))) &&
                             !p_.GetAt(i).parseInfo.tags.empty();
        if ((!IngWord(word) && !ingUnit) || IsBring(word)) {
          firstExamination = false;
          continue;
        }
        int be = -1;
        FindParseWordBefore(p_, i, 3, "be", be);
        // The parser's verb readings of "be" and of the -ing form
        // settle a continuous group also where the gerund would be tried.
        const bool readAsGroup =
            be >= 0 && ((ReadingHas(i, "VA") && ReadingHas(be, " V")) || PronounSubjectBefore(i, be));
        if (ingUnit && !readAsGroup) {
          firstExamination = false;
          continue;
        }
        if ((firstExamination && !readAsGroup) || be < 0)
          Gerund(i, word);
        else
          Continuous(i);
        firstExamination = false;
      }
    }
    SecondSweep();
    return changed_;
  }

 private:
  bool ReadingHas(int k, const char* tag) const {
    return k >= 0 && k < n_ && english::Contains(english::FirstReading(p_.GetAt(k)), tag);
  }

  // Without readings a personal pronoun right before the form of "be"
  // ("they are working") is the group's subject: no gerund there.
  bool PronounSubjectBefore(int i, int be) const {
    if (!p_.GetAt(i).parseInfo.tags.empty() || be < 1) return false;
    std::string subject = english::Word(p_.GetAt(be - 1));
    return IsInSortedList(subject, kSubjectPronouns) != 0;
  }

  void MakeFirst(int i, int k, int best, bool intoSet) {
    CPhrase& phrase = p_.GetAt(i);
    english::Variant v = phrase.ReadVariant(k);
    phrase.MakeVariantFirst(k + 1);
    phrase.SetItem(1, v.text, best, v.record, v.marks, v.classes);
    if (intoSet) nouns_.insert(i);
    changed_ = 1;
  }

  // The first variant of class A made first, unless a noun follows.
  void NounUnlessNounFollows(int i) {
    if ((i == 0 || n_ > 2) && ReadingHas(i + 1, "NH")) return;
    CPhrase& phrase = p_.GetAt(i);
    int best = 0;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      const english::Variant v = phrase.ReadVariant(k);
      best = std::max(best, v.score);
      if (english::Contains(english::TrimRightCopy(v.classes), "A")) {
        MakeFirst(i, k, best, true);
        return;
      }
    }
  }

  void GenitiveNote(int i, const std::string& word) {
    if (!IngWord(word) || IsBring(word) || i + 1 >= n_ || !english::HasVariants(p_, i)) return;
    if (ReadingHas(i, ">N")) return;
    if (!GerundWithObject(i)) {
      if (n_ - i >= 8) return;
      for (int k = i + 1; k < n_; ++k)
        if (english::HasVariants(p_, k) && english::Contains(p_.GetAt(k).ReadVariant(0).classes, "C")) return;
    }
    CPhrase& phrase = p_.GetAt(i);
    english::Variant v = phrase.ReadVariant(0);
    for (int k = 0; k < phrase.GetVariantCount(); ++k) v.score = std::max(v.score, phrase.ReadVariant(k).score);
    v.text += " (2.p.)";
    phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
    WriteTargetVariant0(p_, i, v.text, v.score, v.record, v.marks, v.classes);
    changed_ = 1;
  }

  // "using X" after a comma or a participle, or opening a sentence before
  // its comma, names the means: "pomocí" with the genitive ("encrypted
  // using a key": "zašifrovaný pomocí klíče"). After a noun it stays the
  // participle ("programs using the library": "programy používající").
  bool UsingAsMeans(int i, const std::string& word) {
    if (word != "using" || g_bSlovakTarget || g_bReverseDirection || i + 1 >= n_ ||
        !english::HasVariants(p_, i))
      return false;
    // One of a list of gerunds ("making, using, or selling") has no object.
    const std::string after = english::Word(p_.GetAt(i + 1));
    if (after == "," || after == "or" || after == "and" || p_.IsPunctuationAt(i + 1) != 0) return false;
    if (i == 0) {
      int comma = 1;
      while (comma < n_ && english::Word(p_.GetAt(comma)) != ",") ++comma;
      if (comma >= n_) return false;
    } else {
      const std::string before = english::Word(p_.GetAt(i - 1));
      if (before != "," && !(before.size() > 4 && english::EndsWith(before, "ed"))) return false;
    }
    CPhrase& phrase = p_.GetAt(i);
    int best = 0;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) best = std::max(best, phrase.ReadVariant(k).score);
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      english::Variant v = phrase.ReadVariant(k);
      if (english::TrimBoth(v.text) != "pomoc\xED") continue;
      phrase.MakeVariantFirst(k + 1);
      v.text = "pomoc\xED (2.p.)";
      v.score = best;
      phrase.SetItem(1, v.text, v.score, v.record, v.marks, v.classes);
      WriteTargetVariant0(p_, i, v.text, v.score, v.record, v.marks, v.classes);
      changed_ = 1;
      return true;
    }
    return false;
  }

  // A gerund after a preposition, translated by a noun, with its object's
  // determiner right after it ("by calling the function", "before removing
  // these files"). A present participle ("používající") counts only where
  // the preposition turns it into the verbal noun later; elsewhere it stays
  // an adjective ("of running programs": "běžících").
  bool GerundWithObject(int i) const {
    if (g_bSlovakTarget || i < 1 || i + 2 >= n_) return false;
    const std::string preposition = english::Word(p_.GetAt(i - 1));
    if (!IsInSortedList(preposition, kGerundPrepositions)) return false;
    if (!IsInSortedList(english::Word(p_.GetAt(i + 1)), kGerundObjectDeterminers)) return false;
    const english::Variant v = p_.GetAt(i).ReadVariant(0);
    if (english::Contains(english::TrimRightCopy(v.classes), "A")) return true;
    // "-ící" in octal: "c" is a hex digit.
    const bool participle = english::EndsWith(english::TrimBoth(v.text), "\355c\355");
    return participle && IsInSortedList(preposition, kParticipleNounPrepositions);
  }

  void Gerund(int i, const std::string& word) {
    if (ReadingHas(i + 1, "NH")) return;
    CPhrase& phrase = p_.GetAt(i);
    WordServices* services = GetWordServices(p_.owner);
    int candidate = -1, best = 0;
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      const english::Variant v = phrase.ReadVariant(k);
      best = std::max(best, v.score);
      s_EntryLookup entry;
      bool differs = true;
      if (services != nullptr && services->ReadTranslationEntry(v.record, entry)) {
        std::string source = entry.source;
        const size_t open = source.find('(');
        if (open != std::string::npos) source.erase(open);
        source = english::TrimRightCopy(source);
        MakeLowerCase(source);
        differs = source != word;
      }
      if (differs && candidate >= 0) {
        MakeFirst(i, candidate, best, true);
        return;
      }
      if (english::Contains(english::TrimRightCopy(v.classes), "A")) {
        MakeFirst(i, k, best, true);
        return;
      }
      if (candidate < 0 && english::TrimRightCopy(v.classes).empty() && v.record > 0 && !differs)
        candidate = k;
    }
  }

  // "be" and "not" of a continuous group: the blank variant, made first so
  // that a higher-scored translation of the auxiliary does not win over it.
  void Blank(int k) {
    CPhrase& phrase = p_.GetAt(k);
    phrase.AddVariant(" ", 20000, -154, "", "");
    for (int j = 0; j < phrase.GetVariantCount(); ++j) {
      const english::Variant v = phrase.ReadVariant(j);
      if (english::TrimBoth(v.text).empty() && v.record == -154) {
        phrase.MakeVariantFirst(j + 1);
        break;
      }
    }
  }

  void Continuous(int i) {
    CPhrase& phrase = p_.GetAt(i);
    const std::string& reading = english::FirstReading(phrase);
    if (!reading.empty() && !(english::Contains(reading, " V ") || english::EndsWith(reading, " V") ||
                              english::Contains(reading, " VA ") || english::EndsWith(reading, " VA") ||
                              english::Contains(reading, "VA ")))
      return;
    if (ReadingHas(i + 1, "NH")) return;
    int be = -1, no = -1;
    FindParseWordBefore(p_, i, 4, "be", be);
    if (be < 0) return;
    std::string auxiliary = english::Word(p_.GetAt(be));
    FindParseWordBefore(p_, i, 3, "not", no);
    const bool negated = no > be;
    if (!negated) no = -1;
    // Without a parse note the words stand in for their readings; a group
    // that the phrase rules have settled already is left to them.
    if (phrase.parseInfo.tags.empty() &&
        (phrase.fixed != 0 || english::Contains(phrase.ReadVariant(0).classes, "C") ||
         english::TrimBoth(p_.GetAt(be).ReadVariant(0).text).empty()))
      return;
    const std::string base = ParseBaseForm(phrase);
    s_EntryLookup entry;
    std::string formMark;
    // A dictionary unit ("going home") brought its entries as its variants.
    const bool unit = english::Word(phrase).find(' ') != std::string::npos;
    if (!unit && (base.empty() || !p_.FindEntryOfInflectedForm(base, entry, formMark))) return;
    if ((auxiliary == "be" || auxiliary == "been") && be != 0) {
      int aux = -1;
      FindListWordBefore(p_, be, 4, kAuxiliaries, aux);
      const bool been = auxiliary == "been";
      no = -1;
      if (aux >= 0) {
        auxiliary = english::Word(p_.GetAt(aux));
        int afterAux = -1;
        FindParseWordBefore(p_, be, 4, "not", afterAux);
        if (afterAux > aux) {
          auxiliary += " " + english::Word(p_.GetAt(afterAux));
          no = afterAux;
        } else if (been && auxiliary != "has" && auxiliary != "have") {
          no = aux;
        }
      }
    }
    std::string marks;
    for (const GroupMarks& g : kGroupMarks)
      if (auxiliary == g.group) marks = g.marks;
    if (negated && !english::Contains(marks, "\x9D")) marks += "\x9D";
    for (int k = i - 1; k > be; --k)
      if (ReadingHas(k, "VP EN")) return;
    if (!unit && CompareHeadwords(base, entry.source) != 0) return;
    WordServices* services = GetWordServices(p_.owner);
    const int score = 20000;
    // The dictionary order may put a noun first; the -ing word of a
    // continuous group is a verb, so verb entries lead. Without a parse
    // note a word with no verb entry is left alone.
    const bool needVerbs = phrase.parseInfo.tags.empty();
    std::vector<s_EntryLookup> entries;
    for (int k = 0; unit && k < phrase.GetVariantCount(); ++k) {
      const english::Variant v = phrase.ReadVariant(k);
      if (v.record > 0 && !english::Contains(v.classes, "\xA7"))
        entries.push_back(s_EntryLookup{{}, v.text, v.score, v.record, v.marks, v.classes});
    }
    if (unit && entries.empty()) return;
    while (!unit && !entry.source.empty() && CompareWordsNoCase(base, entry.source, -1, 0) == 0) {
      entries.push_back(entry);
      if (services == nullptr) break;
      services->LookupNextEntry(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const s_EntryLookup& a, const s_EntryLookup& b) {
      return VerbRank(a) < VerbRank(b);
    });
    if (needVerbs && (entries.empty() || VerbRank(entries.front()) != 0)) return;
    // A continuous group is imperfective in Czech (hrají, not sehrají).
    if (!g_bSlovakTarget && !g_bReverseDirection) {
      const auto verbs = std::find_if(entries.begin(), entries.end(),
                                      [](const s_EntryLookup& e) { return VerbRank(e) != 0; });
      std::stable_partition(entries.begin(), verbs, [](const s_EntryLookup& e) {
        const std::string_view first = std::string_view(e.target).substr(0, e.target.find(' '));
        return IsInfinitive(first) && !IsPerfectiveCzechVerb(first);
      });
    }
    phrase.DeleteVariants();
    for (size_t k = 0; k < entries.size(); ++k) {
      // An entry read as a verb by its ending gets the verb class, so that
      // the synthesis inflects it.
      const std::string classes = VerbRank(entries[k]) == 0 && !english::Contains(entries[k].clen, "C")
                                      ? "C" + english::TrimRightCopy(entries[k].clen)
                                      : entries[k].clen;
      phrase.AddVariant(entries[k].target, score - static_cast<int>(k), entries[k].record, entries[k].type,
                        classes + marks);
    }
    Blank(be);
    if (no >= 0) Blank(no);
    // Without a parse the synthesis has no tense for the verb but the one
    // the group gives; the phrase rules write theirs the same way.
    // Later class choices would put a verb translation of the auxiliary
    // back in front of its blank.
    if (needVerbs) {
      for (int k : {be, no}) {
        if (k < 0) continue;
        CPhrase& word = p_.GetAt(k);
        word.DeleteItems(2, -1);
        word.fixed = 1;
      }
    }
    if (needVerbs && phrase.targetFeatures.GetCount() == 0) {
      uint32_t value = 0;
      if (english::Contains(marks, "\xFD"))
        value = 0x8000010;
      else if (english::Contains(marks, "#"))
        value = 0x10000010;
      else if (english::Contains(marks, "\xEC"))
        value = 0x4000010;
      if (value != 0 && english::Contains(marks, "\x9D")) value |= 0x100;
      if (value != 0) phrase.targetFeatures.Add(value);
    }
    changed_ = 1;
  }

  void SecondSweep() {
    WordServices* services = GetWordServices(p_.owner);
    for (int i = 0; i < n_; ++i) {
      CPhrase& phrase = p_.GetAt(i);
      const std::string word = english::Word(phrase);
      if (!english::HasVariants(p_, i) || nouns_.count(i) || !IngWord(word) ||
          phrase.parseInfo.tags.size() != 1)
        continue;
      const std::string& reading = phrase.parseInfo.tags.front();
      const char* refuse = nullptr;
      if (english::Contains(reading, "NH ING"))
        refuse = "BC";
      else if (english::Contains(reading, "VA"))
        refuse = "B";
      else
        continue;
      int best = 0;
      bool done = false;
      for (int k = 0; k < phrase.GetVariantCount() && !done; ++k) {
        const english::Variant v = phrase.ReadVariant(k);
        best = std::max(best, v.score);
        if (english::TrimRightCopy(v.classes).find_first_of(refuse) == std::string::npos) {
          MakeFirst(i, k, best, false);
          done = true;
        }
      }
      if (done || services == nullptr) continue;
      // The entry walk of an -ing verb refuses nouns instead.
      const char* entryRefuse = refuse[1] == 'C' ? "BC" : "A";
      s_EntryLookup entry;
      services->LookupFirstEntry(phrase.codes[0], entry);
      while (!entry.source.empty() && CompareWordsNoCase(phrase.codes[0], entry.source, -1, 0) == 0) {
        if (english::TrimRightCopy(entry.clen).find_first_of(entryRefuse) == std::string::npos) {
          for (int k = 0; k < phrase.GetVariantCount(); ++k) best = std::max(best, phrase.ReadVariant(k).score);
          english::WriteBack(p_, i,
                             english::Variant{entry.target, best, entry.record, entry.type, entry.clen});
          changed_ = 1;
          break;
        }
        services->LookupNextEntry(entry);
      }
    }
  }

  CPhraseArray& p_;
  const int n_;
  std::set<int> nouns_;
  int changed_ = 0;
};

}  // namespace

CPhrase* FindParseWordBefore(CPhraseArray& phrases, int i, int n, const std::string& word, int& index) {
  index = -1;
  if (i < 0 || i >= phrases.GetSize()) return nullptr;
  for (int k = i - 1, examined = 0; k > 0 && examined < n - 1; --k, ++examined) {
    if (ParseBaseForm(phrases.GetAt(k)) == word) {
      index = k;
      return &phrases.GetAt(k);
    }
  }
  return nullptr;
}

CPhrase* FindListWordBefore(CPhraseArray& phrases, int i, int n, const char* const* list, int& index) {
  index = -1;
  if (i < 0 || i >= phrases.GetSize()) return nullptr;
  for (int k = i - 1, examined = 0; k > 0 && examined < n - 1; --k, ++examined) {
    if (IsInSortedList(english::Word(phrases.GetAt(k)), list)) {
      index = k;
      return &phrases.GetAt(k);
    }
  }
  return nullptr;
}

int EndsWithEd(const std::string& word) {
  if (word.size() <= 2) return 0;
  if (english::EndsWith(word, "ed")) return 1;
  const size_t at = word.find("ed ", 1);
  return at != std::string::npos ? 1 : 0;
}

int ResolveEnglishVerbGroups(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || IsReverseDirection()) return 0;
  return VerbGroups(phrases).Run();
}
