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

using namespace english;

namespace {

bool WillOrShall(const std::string& code) {
  return code == "will" || code == "shall" || Contains(code, "will ") || Contains(code, "shall ");
}

// A unit that carries its own "would" ("would go") is a conditional, not an
// infinitive; only the phrase's own code is read so.
bool OwnCodeBarsInfinitive(const std::string& code) { return WillOrShall(code) || Contains(code, "would "); }

bool HasLForm(const std::string& text) {
  for (const char* form : {"l ", "li ", "ly ", "la ", "lo "})
    if (Contains(text, form)) return true;
  for (const char* end : {"l", "li", "ly", "la", "lo"})
    if (EndsWith(text, end)) return true;
  return false;
}

bool IsNot(std::string code) {
  MakeLowerCase(code);
  return code == "not";
}

bool InfinitiveReading(const std::string& reading) {
  if (Contains(reading, " INF ")) return true;
  const size_t at = reading.find(" INF");
  return at != std::string::npos && at + 4 == reading.size();
}

class TenseAndMood {
 public:
  explicit TenseAndMood(CPhraseArray& phrases) : p_(phrases), n_(phrases.GetSize()) {}

  int Run() {
    int last = -1;
    for (int i = n_ - 1; i >= 0 && last < 0; --i) {
      const std::string& code = p_.GetAt(i).codes[0];
      if (!code.empty() && std::string_view(";:.?").find(code[0]) == std::string_view::npos) last = i;
    }
    oneWord_ = last <= 0;
    for (int i = 0; i < n_; ++i) {
      CPhrase& phrase = p_.GetAt(i);
      if (phrase.GetVariantCount() == 0 || FirstReading(phrase).empty()) continue;
      Variant v = phrase.ReadVariant(0);
      if (Infinitive(i, v) || Premodifier(i, v) || Imperative(i, v) || Past(i, v) || RelativePronoun(i)) continue;
      ThirdPerson(i, v);
    }
    return changed_;
  }

 private:
  void Write(int i, const Variant& v) {
    WriteBack(p_, i, v);
    changed_ = 1;
  }

  bool Infinitive(int i, Variant v) {
    const CPhrase& phrase = p_.GetAt(i);
    const std::string& reading = FirstReading(phrase);
    // A verb a "did" or "have" before it asked for a past form (the "'"
    // mark) is no infinitive, whatever the reading of "not" between.
    if (Contains(v.classes, "\x9A") || Contains(v.classes, "'") || OwnCodeBarsInfinitive(phrase.codes[0]) ||
        !InfinitiveReading(reading) || Contains(reading, "NEG"))
      return false;
    const std::string text = CutTrim(v.text);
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
        if (WillOrShall(prev.codes[0]) || Contains(FirstReading(prev), "NEG") || IsNot(prev.codes[0]) ||
            marks.find_first_of("\x9A\xEC\xA7") != std::string::npos)
          return true;
      }
    }
    if (i >= 2 && !afterTo) {
      const CPhrase& before = p_.GetAt(i - 2);
      const std::string& reading2 = FirstReading(before);
      if (before.codes[0] == "will" || before.codes[0] == "shall" || Contains(reading2, "NEG") ||
          Contains(reading2, "INTERR"))
        return true;
    }
    if (!Contains(v.classes, "~")) v.classes += "~";
    v.text = text;
    if (v.record > 0) Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Premodifier(int i, Variant v) {
    const bool untranslated = !(v.record > 0 || v.record == -154) || v.text == Word(p_.GetAt(i));
    const size_t a = v.classes.find('A');
    if (!untranslated || !Contains(FirstReading(p_.GetAt(i)), ">N") || a == std::string::npos) return false;
    v.classes[a] = 'B';
    Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Imperative(int i, Variant v) {
    if (!Contains(FirstReading(p_.GetAt(i)), "IMP") || oneWord_ || IsThirdPersonForm(p_.GetAt(i))) return false;
    const char mark = OpeningVerbMark(p_);
    if (!Contains(v.classes, "\xED") && !Contains(v.classes, "~")) v.classes += mark;
    Refresh(p_, i, v.record, v.text);
    Write(i, v);
    return true;
  }

  bool Past(int i, Variant v) {
    if (!Contains(FirstReading(p_.GetAt(i)), "PAST") || v.text.size() <= 2) return false;
    if (!HasLForm(v.text) || Contains(v.classes, "'") || HasAuxiliaryVerb(v.text)) return true;
    v.classes += "'";
    const int words = CountWords(v.text);
    std::string translation;
    if (Refresh(p_, i, v.record, translation)) {
      const size_t blank = v.text.find(' ');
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
    if (!Contains(FirstReading(phrase), "<Rel>") || Word(phrase) == "who") return false;
    const std::string relative = g_bSlovakTarget ? "ktor\xFD" : "kter\xFD";
    for (int k = 0; k < phrase.GetVariantCount(); ++k) {
      if (TrimRightCopy(phrase.ReadVariant(k).text) != relative) continue;
      if (k > 0 && p_.owner != nullptr) {
        ChoosePhraseVariant(p_.owner, k + 1, i);
        changed_ = 1;
      }
      break;
    }
    return true;
  }

  void ThirdPerson(int i, Variant v) {
    const std::string& reading = FirstReading(p_.GetAt(i));
    if (!Contains(reading, "SG3") || v.text.empty() || !(EndsWith(v.text, "t") || Contains(v.text, "t "))) return;
    const size_t eq = v.marks.find('=');
    if (eq != std::string::npos) v.marks.erase(eq);
    v.marks += "=" + reading;
    Refresh(p_, i, v.record, v.text);
    Write(i, v);
  }

  CPhraseArray& p_;
  const int n_;
  bool oneWord_ = false;
  int changed_ = 0;
};

}  // namespace

int ApplyTenseAndMood(CPhraseArray& phrases) {
  if (!IsSourceLanguage("EN") || IsReverseDirection() || phrases.owner == nullptr || !ParserLoaded(phrases)) return 0;
  return TenseAndMood(phrases).Run();
}
