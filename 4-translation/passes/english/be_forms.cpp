// Forms of "bÃ½t" agreeing with the English form of "be", and the reflexive
// "se"/"si" moved in front of a verb after a content word.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/be_subject_number.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/passes/rules/rule_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace {



// "is" searches three forms; the others two.
struct BeTable {
  const char* trigger;
  std::vector<std::string> forms;
  std::string replacement;
};

std::vector<BeTable> Families() {
  const bool sk = g_bSlovakTarget != 0;
  const std::string are = sk ? "s\xFA" : "jsou";
  const std::string be = sk ? "by\x9D" : "b\xFDt";
  return {{"is", {sk ? "som" : "jsem", are, be}, "je"}, {"are", {"je", be}, are}, {"be", {"je", are}, be}};
}

// The trigger stands in the word as a word of its own.
bool TriggerApplies(std::string_view word, std::string_view trigger) {
  for (size_t at = word.find(trigger); at != std::string_view::npos; at = word.find(trigger, at + 1)) {
    const size_t end = at + trigger.size();
    if ((at == 0 || word[at - 1] == ' ') && (end == word.size() || word[end] == ' ')) return true;
  }
  return false;
}

// Where form f stands in t as a word of its own; npos when it does not.
size_t FormPosition(const std::string& t, const std::string& f) {
  if (t == f || english::StartsWith(t, f + " ")) return 0;
  const size_t inside = t.find(" " + f + " ");
  if (inside != std::string::npos) return inside + 1;
  const size_t last = t.find(" " + f);
  if (last != std::string::npos && last + 1 + f.size() == t.size()) return last + 1;
  return std::string::npos;
}

// The present of "být" in the number the subject asks for (Czech only:
// Slovak keeps the English number).
std::string WithCzechBeNumber(const std::string& text, BeNumber number) {
  if (number == BeNumber::kAsWritten || g_bSlovakTarget) return text;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSingularToPlural = {
      {{"je", "jsou"}, {"nen\xED", "nejsou"}, {"bude", "budou"}, {"nebude", "nebudou"}}};
  for (const auto& [singular, plural] : kSingularToPlural) {
    const std::string from(number == BeNumber::kPlural ? singular : plural);
    const std::string to(number == BeNumber::kPlural ? plural : singular);
    const size_t p = FormPosition(text, from);
    if (p != std::string::npos) return text.substr(0, p) + to + text.substr(p + from.size());
  }
  // A counted subject takes the neuter singular in the past too ("There
  // were twenty students" -> "Bylo dvacet student\xF9").
  if (number == BeNumber::kCountedSingular) {
    static constexpr std::array<std::string_view, 6> kPastForms = {"byla",   "byli",   "byly",
                                                                   "nebyla", "nebyli", "nebyly"};
    for (std::string_view past : kPastForms) {
      const std::string form(past);
      const size_t p = FormPosition(text, form);
      if (p != std::string::npos)
        return text.substr(0, p) + form.substr(0, form.size() - 1) + "o" + text.substr(p + form.size());
    }
  }
  return text;
}

// The synthesis reads the verb's number (and a predicate adjective its
// agreement) from the features: they follow the form written.
void SetCzechBeFeatures(CPhrase& phrase, BeNumber number) {
  if (number == BeNumber::kAsWritten || g_bSlovakTarget) return;
  CFeatureSet changed;
  for (int n = 0; n < phrase.targetFeatures.GetCount(); ++n) {
    uint32_t value = phrase.targetFeatures.GetAt(n);
    if ((value & feature::kVerb) != 0) {
      value &= ~feature::kNumberMask;
      if (number == BeNumber::kPlural) {
        value |= feature::kPlural;
      } else {
        value = (value & ~feature::kGenderMask) | feature::kSingular | feature::kNeuter;
      }
    }
    changed.Add(value);
  }
  phrase.targetFeatures = std::move(changed);
}

}  // namespace

int TranslateBeForms(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  const std::vector<BeTable> families = Families();
  for (int i = 0; i < phrases.GetSize(); ++i) {
    if (!english::HasVariants(phrases, i)) continue;
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = english::Word(phrase);
    // The dictionary's own translation of the form stands, but for the
    // number its subject asks for.
    const BeNumber number = CzechBeNumber(phrases, i);
    const bool inFamily = std::any_of(families.begin(), families.end(), [&word](const BeTable& family) {
      return TriggerApplies(word, family.trigger);
    });
    // A word no family rewrites keeps its text, and in the number as
    // written its features too: its entry need not be read.
    if (!inFamily && number == BeNumber::kAsWritten) continue;
    const english::Variant v = phrase.ReadVariant(0);
    s_EntryLookup entry;
    if (number == BeNumber::kAsWritten &&
        ReadEntry(GetWordServices(phrases.owner), v.record, phrase.codes[0], entry)) {
      std::string headword = entry.source, target = entry.target, text = v.text;
      MakeLowerCase(headword);
      MakeLowerCase(target);
      MakeLowerCase(text);
      if (headword == word && target == text) continue;
    }
    std::string t = v.text;
    for (const BeTable& family : families) {
      if (!TriggerApplies(word, family.trigger)) continue;
      for (const std::string& form : family.forms) {
        const size_t p = FormPosition(t, form);
        if (p == std::string::npos) continue;
        t = t.substr(0, p) + family.replacement + t.substr(p + form.size());
        break;
      }
    }
    t = WithCzechBeNumber(t, number);
    SetCzechBeFeatures(phrase, number);
    if (t != v.text) phrase.SetItem(1, t, v.score, v.record, v.marks, v.classes);
  }
  return 0;
}

namespace {

// Characters from the end of the text back to its last blank (all but the
// first character when there is none).
int LastWordLength(const std::string& text) {
  const size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return text.empty() ? 0 : static_cast<int>(text.size()) - 1;
  return static_cast<int>(text.size() - blank - 1);
}

// Position of " r " in t, or of a final " r"; npos when neither.
size_t ReflexiveAt(const std::string& t, const std::string& r) {
  const size_t inside = t.find(" " + r + " ");
  if (inside != std::string::npos) return inside;
  const size_t last = t.find(" " + r);
  if (last != std::string::npos && last + 1 + r.size() == t.size()) return last;
  return std::string::npos;
}

// The verb before "se" has an infinitive's ending: a vowel, "s" or "c"
// before a final "t", or "-ci" ("vyhnout se").
bool EndsLikeInfinitiveBeforeSe(const std::string& verb) {
  const std::string word = english::TrimBoth(verb);
  if (word.size() < 3 || word.find(' ') != std::string::npos) return false;
  if (english::EndsWith(word, "ci")) return true;
  if (word.back() != 't') return false;
  return std::string_view("aeiouy\xE1\xE9\xEC\xED\xF3\xFA\xF9\xFDsc").find(word[word.size() - 2]) !=
         std::string_view::npos;
}

// Nothing but blanks or a case note ("(2.p.)") follows the reflexive
// that ends before `from`.
bool OnlyNoteAfterReflexive(const std::string& text, size_t from) {
  const size_t next = text.find_first_not_of(' ', std::min(from, text.size()));
  return next == std::string::npos || text[next] == '(';
}

// A verb phrase whose translation is blank: an auxiliary the verb after it
// has taken into its own form.
bool IsReflexiveBlankAuxiliary(CPhraseArray& phrases, int i) {
  if (!english::HasVariants(phrases, i)) return false;
  const english::Variant v = phrases.GetAt(i).ReadVariant(0);
  return english::Contains(v.classes, "C") && english::TrimBoth(v.text).empty();
}

}  // namespace

int PlaceReflexives(CPhraseArray& phrases) {
  if (IsReverseDirection()) return 0;
  const bool english = IsSourceLanguage("EN");
  std::string previousClasses;
  bool textSeen = false;
  bool numberOrArticle = false;
  if (english::HasVariants(phrases, 0)) {
    const english::Variant first = phrases.GetAt(0).ReadVariant(0);
    previousClasses = first.classes;
    textSeen = !english::TrimBoth(first.text).empty();
  }
  for (int i = 1; i < phrases.GetSize(); ++i) {
    if (!english::HasVariants(phrases, i)) continue;
    CPhrase& phrase = phrases.GetAt(i);
    const english::Variant v = phrase.ReadVariant(0);
    if (english::Contains(v.marks, "%")) continue;
    const std::string t = english::TrimRightCopy(v.text);
    const std::string word = english::Word(phrase);
    bool tryMove = !(english::IngEnding(word) || previousClasses.find_first_of("?CBJ") != std::string::npos ||
                     t.size() <= 4 || numberOrArticle || !textSeen);
    std::string reflexive;
    size_t b = std::string::npos;
    if (tryMove) {
      b = ReflexiveAt(t, "se");
      if (b != std::string::npos) {
        s_EntryLookup entry;
        entry.source = phrase.codes[0];
        WordServices* services = GetWordServices(phrases.owner);
        const bool read = services != nullptr && services->ReadTranslationEntry(v.record, entry) != 0;
        if (!read || entry.target.empty() || ReflexiveAt(entry.target, "se") != std::string::npos)
          reflexive = "se";
        else
          b = std::string::npos;
      }
      if (reflexive.empty()) {
        b = ReflexiveAt(t, "si");
        if (b != std::string::npos) reflexive = "si";
      }
    }
    bool write = !reflexive.empty();
    if (write) {
      // A dropped auxiliary ("will", "does") stands for no word: the word
      // before it is the one "se" follows.
      int shown = i - 1;
      while (shown > 0 && IsReflexiveBlankAuxiliary(phrases, shown)) --shown;
      std::string before = phrases.GetAt(shown).codes[0];
      MakeLowerCase(before);
      before = english::TrimBoth(before);
      if (before == "," || before == "to") {
        write = false;
      } else if (english::HasVariants(phrases, shown)) {
        std::string prev = phrases.GetAt(shown).ReadVariant(0).text;
        MakeLowerCase(prev);
        prev = english::CutTrim(prev);
        if (prev == "a" || prev == "i" || prev == "ani" || prev == "nebo" || prev == "ale" ||
            prev.size() == 1)
          write = false;
        else
          // A short word before a finite verb ("Chyba se objevuje") takes
          // "se" too; an infinitive's "se" goes by the finite verb before
          // it ("Mìli byste se proto vyhnout"), so it moves only after a
          // longer word.
          // A phrase that holds "se" inside it already ("co se týèe") is left
          // as it is.
          write = LastWordLength(prev) > 4 || (prev.find(' ') == std::string::npos && prev.size() > 2 &&
                                               !EndsLikeInfinitiveBeforeSe(t.substr(0, b)) &&
                                               OnlyNoteAfterReflexive(t, b + 1 + reflexive.size()));
      }
    }
    if (write) {
      std::string k = english::TrimRightCopy(t.substr(0, b));
      const size_t blank = k.rfind(' ');
      if (blank != std::string::npos) {
        const std::string j = k.substr(blank + 1);
        k.erase(blank + 1);
        write = LastWordLength(english::TrimBoth(k)) > 4;
        k += reflexive + " " + j;
      } else {
        k = reflexive + " " + k;
      }
      size_t rest = t.find_first_not_of(' ', b);
      rest = rest == std::string::npos ? t.size() : std::min(t.size(), rest + reflexive.size());
      std::string r = t.substr(rest);
      // A finite verb's target variant takes the new order too, as the
      // sentence is written from it; a future or an infinitive is built
      // from the verb's lemma, which must stay its first word, and a phrase
      // with words after its reflexive keeps its own order.
      const bool finite = !phrase.targetFeatures.HasBits(0x4000010) &&
                          !phrase.targetFeatures.HasBits(0x800010) && OnlyNoteAfterReflexive(t, rest);
      if (write && finite) {
        english::WriteBack(phrases, i, english::Variant{k + r, v.score, v.record, v.marks, v.classes});
      } else if (write) {
        phrase.SetItem(1, k + r, v.score, v.record, v.marks, v.classes);
      }
    }
    if (english::Contains(v.classes, "C") && english::TrimBoth(t).empty()) continue;
    previousClasses = v.classes;
    numberOrArticle = v.classes.find_first_of("09") != std::string::npos ||
                      (english && phrase.IsCodeInList(english::kArticles, 0, 0));
    textSeen = textSeen || !english::TrimBoth(t).empty();
  }
  return 0;
}
