// The parser's readings of an English sentence turned into marks for the
// synthesis: infinitive, premodifier, imperative, past, relative pronoun
// and third person singular.
#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/driver/regeneration.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/english_passes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The blank after "will" or "shall" lets a longer unit such as "will go" match while "willing"
// does not.
bool WillOrShall(const std::string& code) {
  return code == "will" || code == "shall" || english::Contains(code, "will ") ||
         english::Contains(code, "shall ");
}

// A unit that carries its own "would" ("would go") is a conditional, not an
// infinitive; only the phrase's own code is read so.
bool OwnCodeBarsInfinitive(const std::string& code) {
  return WillOrShall(code) || english::Contains(code, "would ");
}

// Looks for a word ending like a Czech past participle, either before a blank ("byl jsem") or at
// the end of the text.
bool HasLForm(const std::string& text) {
  for (const char* form : {"l ", "li ", "ly ", "la ", "lo "})
    if (english::Contains(text, form)) return true;
  for (const char* end : {"l", "li", "ly", "la", "lo"})
    if (english::EndsWith(text, end)) return true;
  return false;
}

// Takes its argument by value because MakeLowerCase changes the string in place.
bool IsNot(std::string code) {
  MakeLowerCase(code);
  return code == "not";
}

// INF counts only as a whole tag after a blank: in "V INF" it is found at 1, and 1 + 4 equals the
// length 5.
bool InfinitiveReading(const std::string& reading) {
  if (english::Contains(reading, " INF ")) return true;
  const size_t at = reading.find(" INF");
  return at != std::string::npos && at + 4 == reading.size();
}

// Run offers each phrase that has a variant and a reading to the handlers in a fixed order, and
// the first one returning true claims it, even if it wrote nothing. Each handler gets its own copy
// of the variant, so one that refuses leaves no trace for the next. ThirdPerson gets only what the
// others refused.
class TenseAndMood {
 public:
  explicit TenseAndMood(CPhraseArray& phrases) : p_(phrases), n_(phrases.GetSize()) {}

  int Run() {
    int last = -1;
    // Searches backwards for the last phrase not opening with one of these marks. In "Stop ." that
    // is index 0, so oneWord_ is set; it is also set when there is no such phrase and last stays
    // -1.
    for (int i = n_ - 1; i >= 0 && last < 0; --i) {
      const std::string& code = p_.GetAt(i).codes[0];
      if (!code.empty() && std::string_view(";:.?").find(code[0]) == std::string_view::npos) last = i;
    }
    oneWord_ = last <= 0;
    for (int i = 0; i < n_; ++i) {
      CPhrase& phrase = p_.GetAt(i);
      if (phrase.GetVariantCount() == 0 || english::FirstReading(phrase).empty()) continue;
      english::Variant v = phrase.ReadVariant(0);
      if (Infinitive(i, v) || Premodifier(i, v) || Imperative(i, v) || Past(i, v) || RelativePronoun(i)) continue;
      ThirdPerson(i, v);
    }
    return changed_;
  }

 private:
  void Write(int i, const english::Variant& v) {
    english::WriteBack(p_, i, v);
    changed_ = 1;
  }

  bool Infinitive(int i, english::Variant v) {
    const CPhrase& phrase = p_.GetAt(i);
    const std::string& reading = english::FirstReading(phrase);
    // A verb a "did" or "have" before it asked for a past form (the "'"
    // mark) is no infinitive, whatever the reading of "not" between.
    if (english::Contains(v.classes, "\x9A") || english::Contains(v.classes, "'") ||
        OwnCodeBarsInfinitive(phrase.codes[0]) || !InfinitiveReading(reading) ||
        english::Contains(reading, "NEG"))
      return false;
    const std::string text = english::CutTrim(v.text);
    // A translation of several words is claimed but left as it is, so no later handler marks it.
    if (CountWordsTrimmed(text) > 1) return true;
    bool afterTo = false;
    if (i >= 1) {
      const CPhrase& prev = p_.GetAt(i - 1);
      afterTo = prev.codes[0] == "to";
      if (!afterTo) {
        // A phrase without variants has no marks to test.
        const std::string marks = prev.GetVariantCount() > 0 ? prev.ReadVariant(0).marks : std::string();
        // "not" is the negation the parser's reading would name, also where
        // the word rules read it otherwise.
        if (WillOrShall(prev.codes[0]) || english::Contains(english::FirstReading(prev), "NEG") ||
            IsNot(prev.codes[0]) || marks.find_first_of("\x9A\xEC\xA7") != std::string::npos)
          return true;
      }
    }
    // Catches an auxiliary, negation or question word with one phrase between, as in "will he go".
    // A "to" right before the verb skips this test, so the "not" of "not to go" does not bar the
    // infinitive.
    if (i >= 2 && !afterTo) {
      const CPhrase& before = p_.GetAt(i - 2);
      const std::string& reading2 = english::FirstReading(before);
      if (before.codes[0] == "will" || before.codes[0] == "shall" || english::Contains(reading2, "NEG") ||
          english::Contains(reading2, "INTERR"))
        return true;
    }
    if (!english::Contains(v.classes, "~")) v.classes += "~";
    v.text = text;
    // Refresh can fill the text passed to it, so it has to run before Write stores the variant.
    if (v.record > 0) english::Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Premodifier(int i, english::Variant v) {
    // Untranslated means a record that is neither positive nor -154, or a text still equal to the
    // English word.
    const bool untranslated = !(v.record > 0 || v.record == -154) || v.text == english::Word(p_.GetAt(i));
    const size_t a = v.classes.find('A');
    if (!untranslated || !english::Contains(english::FirstReading(p_.GetAt(i)), ">N") ||
        a == std::string::npos)
      return false;
    v.classes[a] = 'B';
    english::Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Imperative(int i, english::Variant v) {
    if (!english::Contains(english::FirstReading(p_.GetAt(i)), "IMP") || oneWord_ ||
        english::IsThirdPersonForm(p_.GetAt(i)))
      return false;
    const char mark = english::OpeningVerbMark(p_);
    // The opening verb's mark is not added over an infinitive mark or \xED, but the variant is
    // still refreshed and written.
    if (!english::Contains(v.classes, "\xED") && !english::Contains(v.classes, "~")) v.classes += mark;
    english::Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Past(int i, english::Variant v) {
    if (!english::Contains(english::FirstReading(p_.GetAt(i)), "PAST") || v.text.size() <= 2) return false;
    // These phrases are claimed unchanged, which also keeps ThirdPerson away from them.
    if (!HasLForm(v.text) || english::Contains(v.classes, "'") || HasAuxiliaryVerb(v.text)) return true;
    v.classes += "'";
    const int words = CountWords(v.text);
    std::string translation;
    if (english::Refresh(p_, i, v.record, translation)) {
      const size_t blank = v.text.find(' ');
      // A one-word translation replaces only the first word and the rest is kept: "choval se" with
      // "chovat" gives "chovat se". Otherwise the translation replaces the whole text.
      if (words > 1 && blank != std::string::npos && translation.find(' ') == std::string::npos)
        v.text = translation + v.text.substr(blank);
      else
        v.text = translation;
    }
    Write(i, v);
    return true;
  }

  bool RelativePronoun(int i) {
    CPhrase& phrase = p_.GetAt(i);
    if (!english::Contains(english::FirstReading(phrase), "<Rel>") || english::Word(phrase) == "who")
      return false;
    const std::string relative = g_bSlovakTarget ? "ktor\xFD" : "kter\xFD";
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      if (english::TrimRightCopy(phrase.ReadVariant(k).text) != relative) continue;
      // Variant numbers passed on start at 1, hence k + 1. At k == 0 the pronoun already leads and
      // nothing changes.
      if (k > 0 && p_.owner != nullptr) {
        ChoosePhraseVariant(p_.owner, k + 1, i);
        changed_ = 1;
      }
      break;
    }
    return true;
  }

  void ThirdPerson(int i, english::Variant v) {
    const std::string& reading = english::FirstReading(p_.GetAt(i));
    if (!english::Contains(reading, "SG3") || v.text.empty() ||
        !(english::EndsWith(v.text, "t") || english::Contains(v.text, "t ")))
      return;
    // Whatever follows an earlier "=" is cut first, so the marks end in one reading only: "x=V
    // INF" becomes "x=" plus the current reading.
    const size_t eq = v.marks.find('=');
    if (eq != std::string::npos) v.marks.erase(eq);
    v.marks += "=" + reading;
    english::Refresh(p_, i, v.record, v.text);
    Write(i, v);
  }

  CPhraseArray& p_;
  const int n_;
  bool oneWord_ = false;
  int changed_ = 0;
};

}  // namespace

int ApplyTenseAndMood(CPhraseArray& phrases) {
  // The owner is tested before ParserLoaded is called. The result is 1 if a handler wrote or chose
  // a variant, otherwise 0.
  if (!IsSourceLanguage("EN") || IsReverseDirection() || phrases.owner == nullptr ||
      !english::ParserLoaded(phrases))
    return 0;
  return TenseAndMood(phrases).Run();
}
