// In the reverse direction a source word is often translated through the
// entry of its base form; the inflected-forms table's form code says which
// English (or French) form the target word takes.
#include <map>

#include "foundation/letters.h"
#include "foundation/morphology.h"
#include "passes/driver/language_guards.h"
#include "passes/english/english_common.h"
#include "passes/english/english_passes.h"
#include "passes/english/word_forms.h"
#include "passes/rules/rule_helpers.h"
#include "phrase/phrase_array.h"

using namespace english;

namespace {

constexpr char kConverted = '\xE1';

// A plain statement: no question, no Czech negative or conditional form.
bool PlainStatement(const CPhraseArray& phrases) {
  // The scan runs backwards, so this marks the last phrase that has variants; a question mark is
  // looked for only there.
  bool first = true;
  for (int i = phrases.GetSize() - 1; i >= 0; --i) {
    if (!HasVariants(phrases, i)) continue;
    const std::string& code = phrases.GetAt(i).codes[0];
    if (first && code == "?") return false;
    first = false;
    const std::string word = Word(phrases.GetAt(i));
    if (StartsWith(word, "ne") || word == "by" || Contains(word, " by") || Contains(word, "by ") ||
        Contains(word, "bych") || Contains(word, "bys"))
      return false;
  }
  return true;
}

// Judges the neighbour by its first variant without outer blanks: at least three bytes, the last
// one of i, y, u, a, o, t. So "many" fits, "to" is too short and "red" has the wrong ending.
bool NeighbourFits(const CPhraseArray& phrases, int k) {
  if (!HasVariants(phrases, k)) return false;
  const std::string text = TrimBoth(phrases.GetAt(k).ReadVariant(0).text);
  return text.size() > 2 && std::string_view("iyuaot").find(text.back()) != std::string_view::npos;
}

enum class Outcome { kNext, kStop, kConvertedNext, kConvertedStop };

}  // namespace

// Walks the phrases in order and rewrites the first variant where the table asks for another form.
// A continue leaves just one phrase alone, while a break ends the pass with the later phrases
// unread. The result is a flag, 1 when at least one variant changed, not a count.
int ApplyReverseDirection(CPhraseArray& phrases) {
  if (!IsReverseDirection()) return 0;
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr || !services->IsCorLoaded()) return 0;
  const bool english = IsSourceLanguage("EN");
  const bool french = IsSourceLanguage("FR");
  const bool plain = PlainStatement(phrases);
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (phrase.GetVariantCount() == 0) continue;
    Variant v = phrase.ReadVariant(0);
    // A marked variant has been converted already; converting it again would add a second ending
    // or auxiliary.
    if (Contains(v.marks, std::string(1, kConverted))) continue;
    if (IsReadableRecord(v.record)) {
      bool otherConverted = false;
      for (int k = 1; k < phrase.GetVariantCount(); ++k)
        otherConverted = otherConverted || Contains(phrase.ReadVariant(k).marks, std::string(1, kConverted));
      s_EntryLookup entry;
      // If the record's headword equals the phrase's code apart from case, the word was found
      // directly and not through a base form, so its translation stays as it is.
      if (!otherConverted && ReadEntry(services, v.record, phrase.codes[0], entry)) {
        std::string a = entry.source, b = phrase.codes[0];
        MakeLowerCase(a);
        MakeLowerCase(b);
        if (a == b) continue;
      }
    }
    std::string w = Word(phrase);
    std::string answer;
    if (!services->LookupCor(w, answer)) {
      // A word of five or more bytes that ends in one of these vowels gets a second try without
      // it: "abcda" is looked up again as "abcd".
      if (w.size() > 4 && std::string_view("a\xE1\xE9\xEDiouy\xFD\xEC").find(w.back()) != std::string_view::npos) {
        w.pop_back();
        if (!services->LookupCor(w, answer)) continue;
      } else {
        continue;
      }
    }
    answer = TrimBoth(answer);
    // An answer "abc* / d" splits into base "abc*" and code "d". Without a slash the code stays
    // empty, no branch below matches, and the pass ends.
    const size_t slash = answer.find('/');
    const std::string base = TrimBoth(slash == std::string::npos ? answer : answer.substr(0, slash));
    const std::string code = slash == std::string::npos ? std::string() : TrimBoth(answer.substr(slash + 1));
    // The base must end in '*' with something before it.
    if (base.empty() || base.back() != '*' || base.size() < 2 || v.text.size() <= 1) break;
    const std::string& t = v.text;
    const bool oneWord = t.find(' ') == std::string::npos;
    std::string form;
    bool stopAfter = false;
    if (code == "s" && (english || french) && oneWord) {
      form = english ? EnglishThirdPerson(t) : FrenchPlural(t);
    } else if (code == "z" && english && oneWord) {
      // Without a fitting neighbour the form stays empty, which ends the pass below.
      if ((i > 0 && NeighbourFits(phrases, i - 1)) || NeighbourFits(phrases, i + 1)) form = EnglishPlural(t);
    } else if (code == "d" && english && oneWord && plain) {
      form = EnglishPast(t);
    } else if (english && (code == "w" || (oneWord && (code == "n" || code == "m" || code == "o" || code == "h" ||
                                                       code == "i")))) {
      static const std::map<std::string, std::string> kAuxiliary = {
          {"w", "will "}, {"n", "not "}, {"m", "will not "}, {"o", "won't "}, {"h", "shall "}, {"i", "shan't "}};
      // Only "w" accepts a text with blanks. One that begins with a blank brings its own
      // separator, so " go" and "go" both give "will go".
      form = (code == "w" && StartsWith(t, " ")) ? "will" + t : kAuxiliary.at(code) + t;
      stopAfter = true;
    }
    if (form.empty()) break;
    v.marks.push_back(kConverted);
    // Score, record and classes go back as they were read; only the text and the marks differ.
    phrase.SetItem(1, form, v.score, v.record, v.marks, v.classes);
    changed = 1;
    if (stopAfter) break;
  }
  return changed;
}
